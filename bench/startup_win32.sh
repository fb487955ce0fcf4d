#!/usr/bin/env bash
# Time from launch to a visible window under wine, median of N runs, for monvirta.exe and
# the minimal window program built beside it. Usage: startup_time.sh <build dir> [runs]
set -euo pipefail
build=${1:?usage: $0 <win64 build directory> [runs]}
runs=${2:-10}
: "${DISPLAY:?needs an X display}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
/usr/lib/wine/wineserver -p  # keep the server up, so that each run pays only its own start

measure() {
  local exe=$1 name=$2 times=()
  for _ in $(seq "$runs"); do
    local start end pid
    start=$(date +%s%N)
    "$wine" "$exe" &
    pid=$!
    xdotool search --sync --onlyvisible --name "$name" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep 0.3
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

echo "monvirta.exe: $(measure "$build/app/monvirta.exe" '^Monvirta$') ms (median of $runs)"
echo "minimal_window.exe: $(measure "$build/bench/minimal_window.exe" '^Minimal$') ms (median of $runs)"
/usr/lib/wine/wineserver -k

#!/usr/bin/env bash
# Start-up time and memory of the Linux program beside two desktop calculators, measured
# side by side in one run on one private X display (Xvfb):
#   - time from launch to a mapped window of the process (polled every 5 ms),
#   - resident memory (VmRSS) one second after the window appeared.
# Each program is started once to warm the caches, then REPEAT times (default 7); the
# medians are printed. The calculators are installed here, for the measurement only.
# Usage: bench/startup_linux.sh [path of monvirta]   (default: build/linux/app/monvirta)
set -euo pipefail
cd "$(dirname "$0")/.."
monvirta=$(realpath "${1:-build/linux/app/monvirta}")
repeat=${REPEAT:-7}
[ -x "$monvirta" ] || { echo "no program at $monvirta; build the linux preset first" >&2; exit 1; }

missing=()
for package in galculator qalculate-gtk xvfb xdotool trayer; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

source tests/e2e/linux_x_session.sh
# One throwaway home for every program, so that none finds an earlier configuration but
# each finds the one its warm-up run wrote.
export HOME=$x_session_dir/home XDG_CONFIG_HOME=$x_session_dir/home/.config
export XDG_CACHE_HOME=$x_session_dir/home/.cache XDG_DATA_HOME=$x_session_dir/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
unset DBUS_SESSION_BUS_ADDRESS

# run_once <command...>: prints "<milliseconds to window> <VmRSS kB>".
run_once() {
  local start now pid rss
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing a window" >&2; return 1; }
    sleep 0.005
  done
  now=$(date +%s%N)
  sleep 1
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(((now - start) / 1000000)) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-14s %18s %18s   (median of %d runs, Xvfb, %s)\n' program "to window (ms)" \
  "VmRSS (KB)" "$repeat" "$(date -u +%F)"
for program in "$monvirta" /usr/bin/galculator /usr/bin/qalculate-gtk; do
  run_once "$program" >/dev/null  # warm-up
  results=$(for _ in $(seq "$repeat"); do run_once "$program"; done)
  printf '%-14s %18s %18s\n' "$(basename "$program")" \
    "$(cut -d' ' -f1 <<<"$results" | median)" "$(cut -d' ' -f2 <<<"$results" | median)"
done

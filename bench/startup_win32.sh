#!/usr/bin/env bash
# Start-up of monvirta.exe against the minimal window (minimal_window.exe) built beside it,
# under wine, as a user starting it on a running desktop would see it:
#  - the time from launch to the first map of the window, as the X server reports it to a
#    watcher of the root window's structure events (bench/first_map.c), not by polling;
#  - the private memory (Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup) of the
#    window's process one second after the map.
# Wine's server and desktop process are kept running between the runs (as Windows keeps
# its own), a window manager is running (openbox is started when none is), the programs
# run in interleaved rounds, each run waits for an idle machine, and the first round is a
# warm-up that is not counted. Prints the medians and the ratios beside their goals.
#
# Usage: bench/startup_win32.sh <win64 build dir> [<win32 build dir>]; needs DISPLAY, a C
# compiler with the Xlib headers, wine, openbox, xprop and xdotool.
#   ROUNDS=15        counted rounds (medians of that many runs per program)
#   IDLE_PERCENT=80  how idle the CPUs must be over a half-second sample before a run
#   IDLE_LIMIT=20    seconds a run waits for that at most; it says when it gave up
set -euo pipefail
: "${DISPLAY:?needs an X display}"
[ $# -ge 1 ] || { echo "usage: $0 <win64 build dir> [<win32 build dir>]" >&2; exit 2; }
rounds=${ROUNDS:-15}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
here=$(cd "$(dirname "$0")" && pwd)
source "$here/startup_rounds.sh"

work=$(mktemp -d)
keep_alive_pid=""
window_manager_pid=""
cleanup() {
  [ -n "$keep_alive_pid" ] && kill "$keep_alive_pid" 2>/dev/null || true
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"${CC:-cc}" -O2 -o "$work/first_map" "$here/first_map.c" -lX11

if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox >/dev/null 2>&1 &
  window_manager_pid=$!
  sleep 1
fi
# The pointer out of the way: one resting where the window appears would have the program
# make its hints' tooltip at once, as it does for a user who points at it.
xdotool mousemove 0 0
# Kept up, so that each run pays only its own start; a server already running for the
# prefix refuses the option, and the desktop process below keeps it up as well.
"$wineserver" -p 2>/dev/null || true
"$wine" explorer >/dev/null 2>&1 &
keep_alive_pid=$!
sleep 3

# Each program: a name for the table, the .exe and its window's title.
programs=()
for build in "$@"; do
  arch=$(basename "$(cd "$build" && pwd)")
  programs+=("$arch monvirta|$build/app/monvirta.exe|Monvirta"
             "$arch minimal|$build/bench/minimal_window.exe|Minimal")
done

# One run: appends "<ms> <private KB>" to the program's file.
run_once() {
  local name=$1 exe=$2 title=$3 answer ms pid
  wait_for_idle
  answer=$("$work/first_map" "$title" 60 "$wine" "$exe") || {
    echo "$name: no window within 60 s" >&2
    exit 1
  }
  read -r ms pid <<<"$answer"
  sleep 1
  local memory=0
  [ "$pid" -gt 0 ] && [ -r "/proc/$pid/smaps_rollup" ] && memory=$(private_kb "$pid")
  if [ "$pid" -gt 0 ]; then
    kill "$pid" 2>/dev/null || true
    timeout 20 tail --pid="$pid" -f /dev/null || true
  fi
  echo "$ms $memory" >>"$work/${name// /_}"
}

for round in $(seq 0 "$rounds"); do
  # Every other round in the reverse order, so that no program always follows another.
  order=("${programs[@]}")
  if [ $((round % 2)) -eq 1 ]; then
    order=()
    for ((i = ${#programs[@]} - 1; i >= 0; i--)); do order+=("${programs[i]}"); done
  fi
  for program in "${order[@]}"; do
    IFS='|' read -r name exe title <<<"$program"
    run_once "$name" "$exe" "$title"
  done
  # Round 0 warms the caches and the desktop up; its runs are not counted.
  [ "$round" -eq 0 ] && rm -f "$work"/*_monvirta "$work"/*_minimal
  echo "round $round of $rounds done" >&2
done

printf '%-15s %14s %18s\n' program "map (ms)" "private (MB)"
for program in "${programs[@]}"; do
  IFS='|' read -r name _ _ <<<"$program"
  file="$work/${name// /_}"
  printf '%-15s %14.1f %18.2f\n' "$name" "$(median "$file" 1)" \
    "$(awk -v kb="$(median "$file" 2)" 'BEGIN {print kb / 1024}')"
done
echo "medians of $rounds runs each; $gave_up runs started without an idle machine"
for build in "$@"; do
  arch=$(basename "$(cd "$build" && pwd)")
  awk -v time_ratio="$(awk -v a="$(median "$work/${arch}_monvirta" 1)" \
                          -v b="$(median "$work/${arch}_minimal" 1)" 'BEGIN {print a / b}')" \
      -v memory_ratio="$(awk -v a="$(median "$work/${arch}_monvirta" 2)" \
                            -v b="$(median "$work/${arch}_minimal" 2)" 'BEGIN {print a / b}')" \
      -v arch="$arch" 'BEGIN {
        printf "%s monvirta / minimal: time %.2f (goal at most 1.3: %s), private memory %.2f (goal at most 1.2: %s)\n",
          arch, time_ratio, time_ratio <= 1.3 ? "met" : "not met",
          memory_ratio, memory_ratio <= 1.2 ? "met" : "not met"}'
done

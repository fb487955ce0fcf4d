#!/usr/bin/env bash
# Start-up of the Linux monvirta against the smallest Qt window program (minimal_window,
# built beside it by the same preset), as a user starting it on a running desktop would
# see it, on a private X display (Xvfb) with a window manager (openbox), a status-area
# host (trayer) and a session bus of its own:
#  - the time from launch to the first map of the window, as the X server reports it to a
#    watcher of the root window's structure events (bench/first_map.c), not by polling;
#  - the resident memory (Rss of /proc/<pid>/smaps_rollup) and the private memory
#    (Private_Clean + Private_Dirty) of the window's process one second after the map.
# The programs run in interleaved rounds, each run waits for an idle machine, and the first
# round is a warm-up that is not counted. Prints the medians, the time ratio and the
# resident memory difference beside their goals.
#
# Usage: bench/startup_linux.sh [build dir]   (default build/linux); needs a C compiler
# with the Xlib headers, Xvfb, openbox, trayer, xdotool, xprop and dbus-run-session.
#   ROUNDS=15        counted rounds (medians of that many runs per program)
#   IDLE_PERCENT, IDLE_LIMIT: see startup_rounds.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/linux}")
rounds=${ROUNDS:-15}
programs=("monvirta|$build/app/monvirta|Monvirta" "minimal|$build/bench/minimal_window|Minimal")
for program in "${programs[@]}"; do
  IFS='|' read -r _ path _ <<<"$program"
  [ -x "$path" ] || { echo "no program at $path; build the linux preset's monvirta and minimal_window" >&2; exit 1; }
done

source "$here/startup_rounds.sh"
fail() { echo "$1" >&2; exit 1; }
x_session_private_bus=1
source "$here/../tests/e2e/linux_x_session.sh"
start_openbox
work=$x_session_dir/bench
mkdir -p "$work"
"${CC:-cc}" -O2 -o "$work/first_map" "$here/first_map.c" -lX11
# The pointer out of the way, as for a user who has just started the program from a menu.
xdotool mousemove 0 0
# A user's folders, fresh for this run; each program finds what its warm-up run wrote.
export HOME=$x_session_dir/home XDG_CONFIG_HOME=$x_session_dir/home/.config
export XDG_CACHE_HOME=$x_session_dir/home/.cache XDG_DATA_HOME=$x_session_dir/home/.local/share
export XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8

# One run: appends "<ms> <resident KB> <private KB>" to the program's file.
run_once() {
  local name=$1 path=$2 title=$3 answer ms pid
  wait_for_idle
  answer=$("$work/first_map" "$title" 60 "$path") || fail "$name: no window within 60 s"
  read -r ms pid <<<"$answer"
  [ "$pid" -gt 0 ] || fail "$name: its window gives no process id"
  sleep 1
  local resident private
  resident=$(resident_kb "$pid")
  private=$(private_kb "$pid")
  kill "$pid" 2>/dev/null || true
  timeout 20 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  echo "$ms $resident $private" >>"$work/$name"
}

for round in $(seq 0 "$rounds"); do
  # Every other round in the reverse order, so that neither program always goes first.
  order=("${programs[@]}")
  [ $((round % 2)) -eq 1 ] && order=("${programs[1]}" "${programs[0]}")
  for program in "${order[@]}"; do
    IFS='|' read -r name path title <<<"$program"
    run_once "$name" "$path" "$title"
  done
  # Round 0 warms the caches up; its runs are not counted.
  [ "$round" -eq 0 ] && rm -f "$work/monvirta" "$work/minimal"
  echo "round $round of $rounds done" >&2
done

# The figures in the script's own notation, whatever the programs' locale.
export LC_ALL=C
printf '%-10s %10s %14s %14s\n' program "map (ms)" "resident (MB)" "private (MB)"
for name in monvirta minimal; do
  printf '%-10s %10.1f %14.2f %14.2f\n' "$name" "$(median "$work/$name" 1)" \
    "$(awk -v kb="$(median "$work/$name" 2)" 'BEGIN {print kb / 1024}')" \
    "$(awk -v kb="$(median "$work/$name" 3)" 'BEGIN {print kb / 1024}')"
done
echo "medians of $rounds runs each; $gave_up runs started without an idle machine"
awk -v time_ratio="$(awk -v a="$(median "$work/monvirta" 1)" -v b="$(median "$work/minimal" 1)" \
                       'BEGIN {print a / b}')" \
    -v resident_more="$(awk -v a="$(median "$work/monvirta" 2)" -v b="$(median "$work/minimal" 2)" \
                          'BEGIN {print (a - b) / 1024}')" 'BEGIN {
      printf "monvirta / minimal: time %.2f (goal at most 1.05: %s), resident memory %+.2f MB (goal at most 1: %s)\n",
        time_ratio, time_ratio <= 1.05 ? "met" : "not met",
        resident_more, resident_more <= 1 ? "met" : "not met"}'

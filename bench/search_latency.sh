#!/usr/bin/env bash
# The desktop search's speed beside the smallest D-Bus service (bench/echo_service.cpp), in
# one run on a private session bus and a private X display (Xvfb), both services started by
# the bus from service files as a desktop session starts them:
#   - with the services running: the median time from a query's call to its answer, as
#     GNOME Shell asks (GetInitialResultSet, then GetResultMetas) and as KRunner asks
#     (Match), over CALLS rounds (default 200) of five queries, beside Echo's round trip;
#   - the first query with the service not running (the bus starts it), ROUNDS times
#     (default 15, after one warm-up round that is not counted), beside the echo service's
#     first call and the converter window's time from launch to the first map of its
#     window (bench/first_map.c), each round measuring all of them in turn; with the CPU
#     time each process used until then, which other programs' load changes less.
# Prints the medians and the ratios beside their goals: a query at most one frame at 60 Hz
# (16.7 ms), the first query at most the window's start.
# Usage: bench/search_latency.sh [build folder]   (default: build/linux, with the targets
# monvirta, monvirta-search, echo_service and search_call_timer built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/linux}")
rounds=${ROUNDS:-15}
calls=${CALLS:-200}
search=$build/app/monvirta-search
window=$build/app/monvirta
echo_service=$build/bench/echo_service
timer=$build/bench/search_call_timer
for program in "$search" "$window" "$echo_service" "$timer"; do
  [ -x "$program" ] || { echo "no program at $program; build it in the linux preset first" >&2; exit 1; }
done

if [ -z "${MONVIRTA_PRIVATE_BUS:-}" ]; then
  # The bus looks for service files in $XDG_DATA_HOME/dbus-1/services too.
  data=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-bench.XXXXXX")
  mkdir -p "$data/dbus-1/services"
  printf '[D-BUS Service]\nName=%s\nExec=%s\n' io.github.trevalk.Monvirta.SearchProvider "$search" \
    >"$data/dbus-1/services/io.github.trevalk.Monvirta.SearchProvider.service"
  printf '[D-BUS Service]\nName=%s\nExec=%s\n' io.github.trevalk.Monvirta.Bench.Echo "$echo_service" \
    >"$data/dbus-1/services/io.github.trevalk.Monvirta.Bench.Echo.service"
  status=0
  env XDG_DATA_HOME="$data" MONVIRTA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$data"
  exit "$status"
fi

fail() { echo "search_latency: $*" >&2; exit 1; }
x_session_status_host=0
source tests/e2e/linux_x_session.sh
# A throwaway home, so that the window finds no earlier settings but its warm-up's.
export HOME=$x_session_dir/home XDG_CONFIG_HOME=$x_session_dir/home/.config
export XDG_CACHE_HOME=$x_session_dir/home/.cache XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# The services and the window run in a Spanish session; this script and the timer write
# their figures with a decimal point.
session_locale=(LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8)
export LC_ALL=C.UTF-8
# The services start with the display and settings of a desktop session.
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR \
  "${session_locale[@]}"
"${CC:-cc}" -O2 -o "$x_session_dir/first_map" bench/first_map.c -lX11

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
verdict() { awk -v value="$1" -v goal="$2" 'BEGIN {print (value <= goal) ? "met" : "missed"}'; }

# The window: launch to first map and the CPU time until then, then closed and waited for
# (it is a single instance).
window_start() {
  local answer milliseconds pid cpu
  answer=$("$x_session_dir/first_map" Monvirta 60 env "${session_locale[@]}" "$window") ||
    fail "the window did not appear"
  read -r milliseconds pid <<<"$answer"
  [ "$pid" -gt 0 ] || fail "the window gives no pid"
  read -r cpu _ <"/proc/$pid/schedstat"
  kill "$pid"
  timeout 60 tail --pid="$pid" -f /dev/null || fail "the window did not end"
  echo "$milliseconds $((cpu / 1000))"
}

running=$("$timer" running "$calls") || fail "the calls failed"
read -r echo_call gnome_call krunner_call <<<"$running"

declare -A first=() cpu=()
for round in $(seq 0 "$rounds"); do
  for which in echo gnome krunner window; do
    if [ "$which" = window ]; then
      answer=$(window_start)
      read -r milliseconds microseconds <<<"$answer"
      cpu_milliseconds=$(awk -v us="$microseconds" 'BEGIN {print us / 1000}')
    else
      answer=$("$timer" first "$which") || fail "the first $which call failed"
      read -r milliseconds cpu_milliseconds <<<"$answer"
    fi
    [ "$round" -eq 0 ] && continue
    first[$which]+="$milliseconds "
    cpu[$which]+="$cpu_milliseconds "
  done
done
for which in echo gnome krunner window; do
  first[$which]=$(tr ' ' '\n' <<<"${first[$which]}" | grep . | median)
  cpu[$which]=$(tr ' ' '\n' <<<"${cpu[$which]}" | grep . | median)
done

frame=16.7
printf 'Desktop search, %s, medians in ms (%d rounds of 5 queries; %d first calls)\n' \
  "$(date -u +%F)" "$calls" "$rounds"
printf '%-44s %9s %9s %8s %8s\n' "" search echo ratio goal
printf '%-44s %9.3f %9.3f %8s %8s\n' "running: GetInitialResultSet + GetResultMetas" \
  "$gnome_call" "$echo_call" "$(ratio "$gnome_call" "$echo_call")" "$(verdict "$gnome_call" "$frame")"
printf '%-44s %9.3f %9.3f %8s %8s\n' "running: Match" \
  "$krunner_call" "$echo_call" "$(ratio "$krunner_call" "$echo_call")" "$(verdict "$krunner_call" "$frame")"
for which in gnome krunner; do
  label=$([ "$which" = gnome ] && echo "GNOME's calls" || echo Match)
  printf '%-44s %9.1f %9.1f %8s %8s\n' "first, started by the bus: $label" \
    "${first[$which]}" "${first[echo]}" "$(ratio "${first[$which]}" "${first[echo]}")" \
    "$(verdict "${first[$which]}" "${first[window]}")"
  printf '%-44s %9.1f %9.1f %8s\n' "  its CPU time" "${cpu[$which]}" "${cpu[echo]}" \
    "$(ratio "${cpu[$which]}" "${cpu[echo]}")"
done
printf '%-44s %9.1f   (first query / window: %s and %s)\n' "the window, launch to first map" \
  "${first[window]}" "$(ratio "${first[gnome]}" "${first[window]}")" \
  "$(ratio "${first[krunner]}" "${first[window]}")"
printf '%-44s %9.1f   (first query / window: %s and %s)\n' "  its CPU time" \
  "${cpu[window]}" "$(ratio "${cpu[gnome]}" "${cpu[window]}")" \
  "$(ratio "${cpu[krunner]}" "${cpu[window]}")"

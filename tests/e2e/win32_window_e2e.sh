#!/usr/bin/env bash
# End to end under wine: starts the real monvirta.exe with Spanish regional settings,
# types 10 on the X keyboard, reads both fields back from another process and closes the
# program with S, which must end it with status 0.
# Usage: win32_window_e2e.sh <win64 build directory>; needs DISPLAY, xdotool and wine64.
set -euo pipefail
build=$(cd "${1:?usage: $0 <win64 build directory>}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  echo "win32_window_e2e: no X display (DISPLAY is not set)" >&2
  exit 2
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
wine=/usr/lib/wine/wine64

own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
  own_prefix=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-e2e.XXXXXX")
  export WINEPREFIX=$own_prefix
fi
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  if [ -n "$own_prefix" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$own_prefix"
  fi
}
trap cleanup EXIT

fail() {
  echo "win32_window_e2e: $*" >&2
  exit 1
}

"$wine" "$build/app/monvirta.exe" &
program_pid=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' >/dev/null ||
  fail "the window did not appear"
sleep 1
xdotool type --delay 150 10
sleep 1

fields=$("$wine" "$build/tests/win32/read_fields.exe" | tr -d '\r') || fail "no window to read"
echo "$fields"
[ "$(sed -n 's/^euro=//p' <<<"$fields")" = "10" ] || fail "euro field is not 10"
[ "$(sed -n 's/^pta=//p' <<<"$fields")" = "1.664" ] || fail "peseta field is not 1.664"

xdotool key s
status=0
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "S did not end the program"
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "win32_window_e2e: passed"

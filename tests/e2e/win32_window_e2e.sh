#!/usr/bin/env bash
# End to end under wine: starts the real monvirta.exe with Spanish regional settings,
# types 10 on the X keyboard, reads both fields back from another process and closes the
# program with Escape, which must end it with status 0 and store its place and texts in
# the registry; started again with another stored place, it opens there, and S ends it.
# Before it closes, minimised into the notification area, a second start brings it back.
# Under English regional settings, the point key types the decimal point. Last, under a
# Catalan user interface language, its help box and About dialog speak Catalan.
# Usage: win32_window_e2e.sh <win64 or win32 build directory>; needs Xvfb, xdotool and
# wine64 (which hands the 32-bit program to wine's 32-bit loader). It runs on a private X
# display with no status area, where wine shows the icons in a window of its own.
set -euo pipefail
build=$(cd "${1:?usage: $0 <win64 or win32 build directory>}" && pwd)
x_session_status_host=0
source "$(dirname "$0")/linux_x_session.sh"
# Every process of the prefix starts afresh under the Spanish settings (use_wine stops any
# left running): one started earlier keeps that run's locale.
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
use_wine

fail() {
  echo "win32_window_e2e: $*" >&2
  exit 1
}

settings_key='HKCU\Software\Trevalk\Monvirta'

start_program() {  # [variable=value...]: the program's own environment beside this one's
  env "$@" "$wine" "$build/app/monvirta.exe" &
  program_pid=$!
  window_id=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1) ||
    fail "the window did not appear"
  # Without a window manager the keys go to the window under the pointer.
  xdotool mousemove --window "$window_id" 20 10
  sleep 1
}

# The key with the given command letter ends the program with status 0.
end_program_with() {
  xdotool key "$1"
  local status=0
  timeout 120 tail --pid="$program_pid" -f /dev/null || fail "$1 did not end the program"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

window_position() {
  xdotool getwindowgeometry "$window_id" | sed -n 's/^ *Position: \([-0-9]*\),\([-0-9]*\).*/\1 \2/p'
}

"$wine" reg delete "$settings_key" /f >/dev/null 2>&1 || true
start_program
xdotool type --delay 150 10
sleep 1

fields=$("$wine" "$build/tests/ui/win32/read_fields.exe" | tr -d '\r') || fail "no window to read"
echo "$fields"
[ "$(sed -n 's/^euro=//p' <<<"$fields")" = "10" ] || fail "euro field is not 10"
[ "$(sed -n 's/^pta=//p' <<<"$fields")" = "1.664" ] || fail "peseta field is not 1.664"

# Minimised into the notification area and started again: the later copy ends with status 0
# and the first copy's window comes back, the only one, with its texts; started again while
# shown, nothing more appears.
visible_windows() { xdotool search --onlyvisible --name '^Monvirta$' 2>/dev/null | wc -l; }
wait_for_visible_windows() {  # <count> <failure>: up to 60 s
  for _ in $(seq 600); do [ "$(visible_windows)" -eq "$1" ] && return 0; sleep 0.1; done
  fail "$2"
}
start_again() {
  local status=0
  timeout 60 "$wine" "$build/app/monvirta.exe" || status=$?
  [ "$status" -eq 0 ] || fail "a second start ended with status $status"
  kill -0 "$program_pid" 2>/dev/null || fail "the first copy ended"
}
# Without a notification area on the display, wine shows the icons in a window of its own,
# there only while it holds an icon.
icon_shown() { [ -n "$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null)" ]; }
wait_for_icon() {  # <shown: 0 or 1> <failure>: up to 60 s
  for _ in $(seq 600); do
    if icon_shown; then [ "$1" -eq 1 ] && return 0; else [ "$1" -eq 0 ] && return 0; fi
    sleep 0.1
  done
  fail "$2"
}
xdotool key m
wait_for_visible_windows 0 "m did not hide the window"
wait_for_icon 1 "m showed no icon"
start_again
wait_for_visible_windows 1 "a second start did not bring the window back"
wait_for_icon 0 "the icon stayed after a second start brought the window back"
[ "$("$wine" "$build/tests/ui/win32/read_fields.exe" | tr -d '\r')" = "$fields" ] ||
  fail "the window brought back is not the first copy's"
start_again
sleep 1
wait_for_visible_windows 1 "a second start of a shown window left $(visible_windows) windows"
icon_shown && fail "a second start of a shown window showed an icon"
window_id=$(xdotool search --onlyvisible --name '^Monvirta$' | head -n 1)
xdotool mousemove --window "$window_id" 20 10

read -r left top <<<"$(window_position)"
end_program_with Escape

stored=$("$wine" reg query "$settings_key" | tr -d '\r') || fail "nothing stored on close"
echo "$stored"
stored_value() {
  sed -n "s/^ *$1 \{4\}\(REG_[A-Z]*\) \{4\}\(.*\)\$/\1 \2/p" <<<"$stored"
}
[ "$(stored_value 'Posicion X')" = "$(printf 'REG_DWORD 0x%x' "$left")" ] ||
  fail "Posicion X is not the window's left edge $left"
[ "$(stored_value 'Posicion Y')" = "$(printf 'REG_DWORD 0x%x' "$top")" ] ||
  fail "Posicion Y is not the window's top edge $top"
[ "$(stored_value 'Valor Euros')" = "REG_SZ 10" ] || fail "Valor Euros is not 10"
[ "$(stored_value 'Valor Ptas')" = "REG_SZ 1.664" ] || fail "Valor Ptas is not 1.664"

# Another place, as if the window had been moved there: the next start opens there.
"$wine" reg add "$settings_key" /v "Posicion X" /t REG_DWORD /d 40 /f >/dev/null
"$wine" reg add "$settings_key" /v "Posicion Y" /t REG_DWORD /d 50 /f >/dev/null
start_program
[ "$(window_position)" = "40 50" ] || fail "the window opened at $(window_position), not at 40 50"
end_program_with s

# Under English regional settings, which wine takes from the locale variables of a prefix
# started afresh, the point key types the decimal point, and decimal amounts convert.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
start_program LANG=en_GB.UTF-8 LC_ALL=en_GB.UTF-8
xdotool type --delay 150 2.5
sleep 1
fields=$("$wine" "$build/tests/ui/win32/read_fields.exe" | tr -d '\r') || fail "no window to read"
[ "$fields" = $'euro=2.5\npta=416' ] || fail "English settings, 2.5 typed: $fields"
# Into the peseta field and back, which selects the euros to type over.
xdotool key Tab shift+Tab
xdotool type --delay 150 1234.5
sleep 1
fields=$("$wine" "$build/tests/ui/win32/read_fields.exe" | tr -d '\r') || fail "no window to read"
[ "$fields" = $'euro=1234.5\npta=205,404' ] || fail "English settings, 1234.5 typed: $fields"
end_program_with s

# Wine takes the user interface language from the locale variables, and keeps a running
# prefix's: it starts afresh. Only wine gets them, so that xdotool still reads the titles
# in the Spanish locale, whether the Catalan one is generated or not.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
start_program LANG=ca_ES.UTF-8 LC_ALL=ca_ES.UTF-8
# The shown window of exactly that title. xdotool's own search matches the titles as wine
# sets them in Latin-1, where a Catalan accent is no UTF-8.
window_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return 0
  done
  return 1
}
# open_and_close <key> <box title>: the key opens the box of that title; Return closes it.
# A freshly started wine may drop the first key, so it is pressed up to three times (a
# press while the box is open opens no other).
open_and_close() {
  local box="" closed=0
  for _ in 1 2 3; do
    xdotool key "$1"
    for _ in $(seq 600); do box=$(window_titled "$2") && break; sleep 0.1; done
    [ -n "$box" ] && break
  done
  [ -n "$box" ] || fail "$1 did not open \"$2\""
  xdotool mousemove --window "$box" 20 10
  sleep 1
  xdotool key Return
  for _ in $(seq 600); do
    if ! window_titled "$2" >/dev/null; then
      closed=1
      break
    fi
    sleep 0.1
  done
  [ "$closed" -eq 1 ] || fail "Return did not close \"$2\""
  xdotool mousemove --window "$window_id" 20 10
  sleep 1
}
open_and_close a "Informació"
open_and_close d "Quant a..."
end_program_with s
echo "win32_window_e2e: passed"

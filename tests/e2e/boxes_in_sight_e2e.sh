#!/usr/bin/env bash
# End to end under a window manager (openbox) on a private X display: the help box (key A)
# and the About dialog (key D) open above the always-on-top converter window, which they
# overlap, all three being centred on the screen. The window manager's stacking order must
# put each box above the converter, and no window above the box may cover any of it: so its
# text, its web link and its buttons are in sight. Keys typed as soon as the converter has
# the focus, and after each box closes (by Return, as a user would, or by Alt+F4), reach the
# field without a click, and so do those typed after a double click on the status icon
# brings the converter back, and a paste of two lines adds only the first: the amount
# stored at the end holds every one of them. Under wine the window manager activates the
# converter before each typing (see below). With no browser to be found (on Linux) or no
# program for web addresses (under wine), the About dialog's web link opens an error box.
# Then Escape ends the program.
# Usage: boxes_in_sight_e2e.sh <path of the Linux monvirta | win64 or win32 build directory>;
# needs Xvfb, openbox, trayer, xdotool, xprop, xclip and, for a build directory, wine64.
set -euo pipefail
target=$(realpath "${1:?usage: $0 <path of monvirta or Windows build directory>}")
source "$(dirname "$0")/linux_x_session.sh"
as_desktop_user

fail() {
  echo "boxes_in_sight_e2e: $*" >&2
  exit 1
}

if [ -d "$target" ]; then
  use_wine
  # No stored place moves the converter away from the centre.
  "$wine" reg delete 'HKCU\Software\Trevalk\Monvirta' /f >/dev/null 2>&1 || true
  # No program takes web addresses: the About dialog's web link can only fail.
  "$wine" reg delete 'HKCR\https' /f >/dev/null 2>&1 || true
  start_program() { "$wine" "$target/app/monvirta.exe" >>"$x_session_dir/monvirta.log" 2>&1 & }
  stored_euros() {
    "$wine" reg query 'HKCU\Software\Trevalk\Monvirta' /v 'Valor Euros' 2>/dev/null |
      tr -d '\r' | sed -n 's/^ *Valor Euros \{4\}REG_SZ \{4\}\(.*\)$/\1/p'
  }
  status_icon_class=explorer.exe
  # Openbox gives the focus to no window that asks to stay out of the taskbar, as wine's
  # owned tool windows do, and wine 8 never asks it to: the keys are typed once the window
  # manager has activated the converter, as a click on it would. The field they reach is
  # still the program's choice.
  activated_by_window_manager=1
else
  # No browser anywhere on the program's PATH: its web link can only fail.
  mkdir "$x_session_dir/no-browser"
  start_program() {
    PATH=$x_session_dir/no-browser "$target" >>"$x_session_dir/monvirta.log" 2>&1 &
  }
  stored_euros() {
    sed -n 's/^"Valor Euros"=sz:"\(.*\)"$/\1/p' "$XDG_CONFIG_HOME/Trevalk/Monvirta.conf"
  }
fi
start_openbox

# x y width height of a window's client area, on the root.
rectangle() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
overlap() {  # overlap <x y w h> <x y w h>
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
    [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]
}
# The managed windows, bottom to top, as decimal ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*# //; s/,/ /g' | tr ' ' '\n' |
    sed -n 's/^0x/0x/p' | while read -r id; do printf '%d\n' "$id"; done
}

# box_in_sight <name> <title pattern>: the box is above the converter, which it overlaps,
# and no window above it covers it.
box_in_sight() {
  local box order box_at converter_at box_rect converter_rect at id
  box=$(timeout 120 xdotool search --sync --onlyvisible --name "$2" | head -n 1) ||
    fail "$1 did not open"
  sleep 1
  mapfile -t order < <(stacking)
  box_at=-1
  converter_at=-1
  for at in "${!order[@]}"; do
    [ "${order[$at]}" = "$box" ] && box_at=$at
    [ "${order[$at]}" = "$converter" ] && converter_at=$at
  done
  [ "$box_at" -ge 0 ] || fail "$1 is not among the window manager's windows"
  [ "$converter_at" -ge 0 ] || fail "the converter is not among the window manager's windows"
  box_rect=$(rectangle "$box")
  converter_rect=$(rectangle "$converter")
  echo "$1 at $box_rect, stacked ${box_at}th; converter at $converter_rect, ${converter_at}th"
  overlap "$box_rect" "$converter_rect" || fail "$1 does not overlap the converter: nothing to see"
  [ "$box_at" -gt "$converter_at" ] || fail "$1 is below the converter, which covers it"
  for id in "${order[@]:$((box_at + 1))}"; do
    overlap "$box_rect" "$(rectangle "$id")" &&
      fail "$1 is covered by the window $id ($(xdotool getwindowname "$id"))"
  done
  return 0
}
box_closed() { [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }

start_program
program_pid=$!
x_session_pids+=("$program_pid")
converter=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1) ||
  fail "the window did not appear"
# The window manager gives the new window the focus; the keys typed then are the user's first.
converter_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$converter" ]; }
type_into_converter() {  # type_into_converter <what was closed> <keys>
  [ -z "${activated_by_window_manager:-}" ] || xdotool windowactivate "$converter"
  wait_for "the converter did not get the focus back after $1" converter_focused
  xdotool type --delay 100 "$2"
}
type_into_converter "its start" 12
sleep 1

xdotool key a
box_in_sight "the help box" '^Información$'
xdotool key Return
wait_for "Enter did not close the help box" box_closed '^Información$'
type_into_converter "the help box" 3

xdotool key d
box_in_sight "the About dialog" '^Acerca de\.\.\.$'
xdotool key Return
wait_for "Enter did not close the About dialog" box_closed '^Acerca de\.\.\.$'
type_into_converter "the About dialog" 4

xdotool key d
box_in_sight "the About dialog" '^Acerca de\.\.\.$'
# The web link, right-aligned in its place of the 96-DPI layout, is clicked near its end.
about=$(xdotool search --onlyvisible --name '^Acerca de\.\.\.$' | head -n 1)
xdotool mousemove --window "$about" 180 90 click 1
timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta 1\.8$' >/dev/null ||
  fail "a web link that no browser took showed no error box"
xdotool key Return
wait_for "Enter did not close the web link's error box" box_closed '^Monvirta 1\.8$'
xdotool windowactivate --sync "$about"
xdotool key alt+F4
wait_for "Alt+F4 did not close the About dialog" box_closed '^Acerca de\.\.\.$'
type_into_converter "Alt+F4 closed the About dialog" 5

# Into the status area and back by a double click on the icon, the program's only window
# there besides the converter.
xdotool key m
wait_for "m did not hide the converter" box_closed '^Monvirta$'
wait_for "m put no icon into the status area" find_icon
xdotool mousemove --window "$icon" 6 6 click --repeat 2 --delay 100 1
wait_for "a double click on the icon did not bring the converter back" window_shown
type_into_converter "a double click on the status icon" 6

# A paste of two lines keeps the first only, as a single-line field does.
printf '7\n8' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
x_session_pids+=($!)
clipboard_holds_two_lines() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = $'7\n8' ]; }
wait_for "the clipboard did not take the two lines" clipboard_holds_two_lines
xdotool key ctrl+v
sleep 1

xdotool key Escape
ended_with_status_0 "$program_pid" Escape
[ "$(stored_euros)" = "1234567" ] ||
  fail "the euro field held '$(stored_euros)', not every key typed and the pasted line (1234567)"
echo "boxes_in_sight_e2e: passed"

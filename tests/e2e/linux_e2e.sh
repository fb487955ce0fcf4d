#!/usr/bin/env bash
# End to end for the Linux program on a private X display with a status-area host
# (trayer): type 10 under Spanish settings, minimise into the status area, bring the window
# back with a double click on the icon (a single click does nothing; after the status area
# has restarted, which must bring the icon back), minimise it again and start the program a
# second time, which must bring the first copy's window back and end, close it with Escape,
# and find the four values in the settings file.
# Usage: linux_e2e.sh <path of monvirta>; needs Xvfb, trayer and xdotool.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
source "$(dirname "$0")/linux_x_session.sh"

export XDG_CONFIG_HOME=$x_session_dir/config LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
# The program's own runtime directory, where the running copy listens for a second start.
export XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS  # the XEmbed tray of this display, not a desktop's
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf

fail() {
  echo "linux_e2e: $*" >&2
  [ -f "$settings" ] && cat "$settings" >&2
  exit 1
}

"$program" >"$x_session_dir/monvirta.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
wait_for "the window did not appear" window_shown
window=$(visible_window)
xdotool windowfocus --sync "$window"
xdotool type --delay 100 10
sleep 0.3

xdotool key m
wait_for "m did not hide the window" window_hidden
wait_for "no icon in the status area" find_icon
# The status area restarts (as when a panel crashes): the icon must come back into it.
kill "$status_host_pid"
wait_for "the icon outlived its status area" no_icon
start_status_host
wait_for "the icon did not come back when the status area restarted" find_icon
# A single click on an XEmbed tray's icon does nothing.
xdotool mousemove --window "$icon" 6 6 click 1
sleep 1
window_hidden || fail "a single click on the icon brought the window back"
xdotool mousemove --window "$icon" 6 6 click --repeat 2 --delay 100 1
wait_for "a double click on the icon did not bring the window back" window_shown
wait_for "the icon stayed after the window came back" no_icon

# Started again, it brings the running window back instead: out of the status area, and to
# the front when shown. The later copy ends with status 0 and adds no window and no icon.
start_again() {
  local status=0
  timeout 120 "$program" >>"$x_session_dir/monvirta.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "a second start ended with status $status"
  [ "$(xdotool search --onlyvisible --name '^Monvirta$' | wc -l)" -eq 1 ] ||
    fail "a second start left $(xdotool search --onlyvisible --name '^Monvirta$' | wc -l) windows"
  kill -0 "$program_pid" 2>/dev/null || fail "the first copy ended"
}
window_focused() { [ "$(xdotool getwindowfocus)" = "$(visible_window)" ]; }
xdotool key m
wait_for "m did not hide the window" window_hidden
wait_for "no icon in the status area" find_icon
start_again
wait_for "a second start did not bring the window back from the status area" window_shown
wait_for "the icon stayed after a second start brought the window back" no_icon
wait_for "the window brought back by a second start has no focus" window_focused
[ "$(visible_window)" = "$window" ] || fail "a second start showed another window"
start_again
window_shown || fail "a second start hid the shown window"
no_icon || fail "a second start added an icon"
window_focused || fail "the window lost the focus to a second start"

xdotool windowfocus --sync "$(visible_window)"
xdotool key Escape
ended_with_status_0 "$program_pid" Escape
stored_as_on_close "$settings" 10 1.664
echo "linux_e2e: passed"

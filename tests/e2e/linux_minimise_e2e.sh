#!/usr/bin/env bash
# End to end under a window manager (openbox) on a private X display: the window manager's
# own minimise leads where "M" does, and every way back leaves the window on top, out of the
# taskbar and where it was. With a status area (trayer): the window manager's minimise
# hides the window behind the status icon, and a double click on the icon or a second start
# brings it back. Without one: "M" and the window manager's minimise put it onto the
# taskbar, minimised and no longer kept out of it, and activation there (as a taskbar click
# does) or a second start brings it back. The converter offers no maximise.
# Usage: linux_minimise_e2e.sh <path of monvirta>; needs Xvfb, openbox, trayer, xdotool,
# xprop and xwininfo.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
source "$(dirname "$0")/linux_x_session.sh"
as_desktop_user

fail() {
  echo "linux_minimise_e2e: $*" >&2
  exit 1
}

start_openbox

# The converter's window, shown or not, found by its title.
converter=""
states() { xprop -id "$converter" _NET_WM_STATE 2>/dev/null || true; }
has_state() { states | grep -q "$1"; }
iconic() { xprop -id "$converter" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
on_taskbar() { iconic && ! has_state _NET_WM_STATE_SKIP_TASKBAR; }
client_place() {
  xwininfo -id "$converter" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

start_again() {
  local status=0
  timeout 120 "$program" >>"$x_session_dir/monvirta.log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || fail "a second start ended with status $status"
}

# back_as_before <how>: shown, not minimised, on top, out of the taskbar, where it was.
place=""
back_as_before() {
  wait_for "$1 did not bring the window back" window_shown
  wait_for "$1 left the window minimised" eval '! iconic'
  wait_for "$1 left the window below others (no _NET_WM_STATE_ABOVE)" has_state _NET_WM_STATE_ABOVE
  wait_for "$1 left the window in the taskbar" has_state _NET_WM_STATE_SKIP_TASKBAR
  # The window manager frames the window again as it comes back: the place is read once it
  # has settled.
  wait_for "$1 moved the window from $place" eval '[ "$(client_place)" = "$place" ]'
  no_icon || fail "$1 left the icon in the status area"
}

# With a status area.
"$program" >"$x_session_dir/monvirta.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
converter=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1) ||
  fail "the window did not appear"
wait_for "the window is not on top" has_state _NET_WM_STATE_ABOVE
place=$(client_place)
xprop -id "$converter" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE &&
  fail "the window manager offers to maximise the converter"

xdotool windowminimize "$converter"
wait_for "the window manager's minimise did not hide the window" window_hidden
wait_for "the window manager's minimise put no icon in the status area" find_icon
xdotool mousemove --window "$icon" 6 6 click --repeat 2 --delay 100 1
back_as_before "a double click on the icon"

xdotool windowminimize "$converter"
wait_for "the window manager's minimise did not hide the window" window_hidden
wait_for "the window manager's minimise put no icon in the status area" find_icon
start_again
back_as_before "a second start"

# Without a status area.
kill "$status_host_pid"
for how in m "the window manager's minimise"; do
  if [ "$how" = m ]; then
    xdotool windowactivate --sync "$converter"
    xdotool key m
  else
    xdotool windowminimize "$converter"
  fi
  wait_for "$how did not put the window onto the taskbar" on_taskbar
  no_icon || fail "$how showed an icon without a status area"
  xprop -id "$converter" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE &&
    fail "on the taskbar, the window manager offers to maximise the converter"
  xdotool windowactivate "$converter"
  back_as_before "activation on the taskbar after $how"
done
xdotool windowminimize "$converter"
wait_for "the window manager's minimise did not put the window onto the taskbar" on_taskbar
start_again
back_as_before "a second start from the taskbar"

xdotool windowactivate --sync "$converter"
xdotool key Escape
ended_with_status_0 "$program_pid" Escape
echo "linux_minimise_e2e: passed"

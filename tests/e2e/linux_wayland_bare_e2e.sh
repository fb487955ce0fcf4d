#!/usr/bin/env bash
# End to end for the Linux program as a native Wayland client on a desktop with neither a
# status area nor a panel: weston's desktop shell without its panel, without XWayland and
# without a session bus. Nothing there could bring back a minimised window, and the
# program could not restore it itself: M must leave the window shown, and a second start
# must end with status 0 and leave the first copy's window shown, still taking the keys.
# Weston runs on a private X display (its x11 backend) only to have a keyboard that
# xdotool can type on; what the program asks of weston is read from weston's protocol log.
# Usage: linux_wayland_bare_e2e.sh <path of monvirta>; needs Xvfb, weston, qt6-wayland and
# xdotool.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
source "$(dirname "$0")/linux_x_session.sh"

fail() {
  echo "linux_wayland_bare_e2e: $*" >&2
  cat "$x_session_dir/monvirta.log" >&2 || true
  exit 1
}

export XDG_RUNTIME_DIR=$x_session_dir/runtime XDG_CONFIG_HOME=$x_session_dir/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=monvirta-bare
printf '[shell]\npanel-position=none\n' >"$x_session_dir/weston.ini"
weston --config="$x_session_dir/weston.ini" --backend=x11-backend.so --use-pixman \
  --width=640 --height=480 --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --debug --logger-scopes=log,proto >"$x_session_dir/weston.log" 2>&1 &
x_session_pids+=($!)
weston_window_shown() { xwininfo -root -tree | grep -q '"Weston Compositor'; }
wait_for "weston did not start" weston_window_shown
wait_for "weston is not listening" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
# The keys go to the window under the pointer: weston's, which hands them to its focus.
xdotool mousemove 100 100

# The program's own requests to weston.
requests() { grep -o 'rq xdg_toplevel@[0-9]*\.[a-z_]*(.*' "$x_session_dir/weston.log" || true; }
window_made() { requests | grep -q 'set_title("Monvirta")'; }
stored() { grep -qx "\"Valor Euros\"=sz:\"$1\"" "$XDG_CONFIG_HOME/Trevalk/Monvirta.conf"; }

env -u DISPLAY "$program" >"$x_session_dir/monvirta.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
wait_for "the window was not made" window_made
sleep 2
xdotool type --delay 100 10
xdotool key m
sleep 1
requests | grep -q 'set_minimized' && fail "M minimised the window, which nothing here brings back"
requests | grep -q '\.destroy(' && fail "M hid the window, with no status area to show an icon"

status=0
env -u DISPLAY timeout 120 "$program" >>"$x_session_dir/monvirta.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "a second start ended with status $status"
kill -0 "$program_pid" 2>/dev/null || fail "the first copy ended"
sleep 1
requests | grep -q '\.destroy(' && fail "a second start hid the window"
# The same window, still taking the keys: Escape closes it and stores what was typed.
xdotool type --delay 100 5
xdotool key Escape
ended_with_status_0 "$program_pid" Escape
stored 105 || fail "the window did not take the keys after M and a second start"
echo "linux_wayland_bare_e2e: passed"

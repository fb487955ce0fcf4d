#!/usr/bin/env bash
# End to end for the Linux program in a Wayland session, under weston's headless backend.
# With XWayland (DISPLAY set) it must run as an X11 client: its window is found on the X
# display, it asks for on-top and skip-taskbar and for the stored position (as weston's X11
# window manager logs the requests), and typing converts.
# Without XWayland it runs natively, says once which features the session does not allow,
# and when ended leaves the stored position as it was and writes the two texts.
# Usage: linux_wayland_e2e.sh <path of monvirta>; needs weston, xwayland, qt6-wayland and
# xdotool.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")

work=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-wl.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A program stopped by a signal still writes its settings under $work.
  for pid in "${pids[@]}"; do
    timeout 120 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "linux_wayland_e2e: $*" >&2
  cat "$work"/*.log >&2 || true
  exit 1
}
wait_for() {  # wait_for <what> <command...>: up to 60 s
  local what=$1
  shift
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}
ended_cleanly() {  # ended_cleanly <pid> <what>
  timeout 120 tail --pid="$1" -f /dev/null || fail "$2: SIGTERM did not end the program"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$2: the program ended with status $status"
}
seed_settings() {
  mkdir -p "$XDG_CONFIG_HOME/Trevalk"
  printf '[Software\\Trevalk\\Monvirta]\n"Posicion X"=dword:200\n"Posicion Y"=dword:150\n' \
    >"$XDG_CONFIG_HOME/Trevalk/Monvirta.conf"
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=monvirta-wl
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --xwayland --idle-time=0 --logger-scopes=log,xwm-wm-x11 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log"; }
xwayland_listening() { [ -n "$(xwayland_display)" ]; }
wait_for "weston did not start with XWayland" xwayland_listening

# With XWayland.
export DISPLAY=$(xwayland_display) XDG_CONFIG_HOME=$work/config-xwayland
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf
seed_settings
"$program" >"$work/monvirta-xwayland.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=""
find_window() { window=$(xdotool search --onlyvisible --name '^Monvirta$' 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_for "the window did not appear on the XWayland display: not an X11 client" find_window
# What the program asked of the X window manager, as weston's own X11 log records it.
asked_states() {
  grep -A1 "XCB_PROPERTY_NOTIFY: window $window, _NET_WM_STATE:" "$work/weston.log"
}
# The stored place is the outer corner: asked for as it is while the frame is unknown, or,
# once the program knows weston's frame, as the client's place inside it, with the frame's
# offset that weston logs right after the request.
asked_place() {
  awk -v window="$window" '
    match($0, "XCB_CONFIGURE_REQUEST \\(window " window "\\) [0-9-]+,[0-9-]+ ") {
      split(substr($0, RSTART, RLENGTH), words, " ")
      split(words[4], place, ",")
      if (place[1] == 200 && place[2] == 150) found = 1
      pending = 1
    }
    pending && match($0, "XWM: configure window " window ": x=[0-9-]+ y=[0-9-]+ ") {
      split(substr($0, RSTART, RLENGTH), words, " ")
      if (place[1] - substr(words[5], 3) == 200 && place[2] - substr(words[6], 3) == 150) found = 1
      pending = 0
    }
    END { exit !found }
  ' "$work/weston.log"
}
wait_for "no on-top state asked for" eval 'asked_states | grep -q _NET_WM_STATE_ABOVE'
wait_for "no skip-taskbar state asked for" eval 'asked_states | grep -q _NET_WM_STATE_SKIP_TASKBAR'
wait_for "the stored position 200,150 was not asked for" asked_place
# The headless backend has no keyboard to focus: the keys go to the window itself.
xdotool type --window "$window" --delay 100 10 2>/dev/null
sleep 0.3
kill -TERM "$program_pid"
ended_cleanly "$program_pid" "XWayland"
grep -qx '"Valor Euros"=sz:"10"' "$settings" || fail "XWayland: Valor Euros is not 10"
grep -qx '"Valor Ptas"=sz:"1.664"' "$settings" || fail "XWayland: typing did not convert"
[ ! -s "$work/monvirta-xwayland.log" ] || fail "XWayland: the program said something"

# Without XWayland: natively.
unset DISPLAY
export XDG_CONFIG_HOME=$work/config-native
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf
seed_settings
"$program" >"$work/monvirta-native.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
said_limits() { grep -q 'does not let a program place its own window' "$work/monvirta-native.log"; }
wait_for "no word of what the Wayland session does not allow" said_limits
sleep 1
kill -TERM "$program_pid"
ended_cleanly "$program_pid" "native Wayland"
[ "$(grep -c . "$work/monvirta-native.log")" -eq 1 ] || fail "native Wayland: not said once"
grep -qx '"Posicion X"=dword:200' "$settings" || fail "native Wayland: Posicion X changed"
grep -qx '"Posicion Y"=dword:150' "$settings" || fail "native Wayland: Posicion Y changed"
grep -qx '"Valor Euros"=sz:""' "$settings" || fail "native Wayland: Valor Euros not written"
grep -qx '"Valor Ptas"=sz:""' "$settings" || fail "native Wayland: Valor Ptas not written"
echo "linux_wayland_e2e: passed"

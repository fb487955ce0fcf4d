# Sourced by the end-to-end scripts: a private X display with a status-area host, so that
# no other window on a shared display can take the keyboard or the tray. A script that
# wants no status area on its display sets x_session_status_host=0 before sourcing.
# Sets DISPLAY and x_session_dir; stops everything it started on exit (wine too, once
# use_wine below has run). The sourcing script
# defines fail <why>, which wait_for calls. A script that needs a session bus of its own (a
# status-notifier host, the accessibility bus) sets x_session_private_bus=1 before sourcing:
# it is then run again, with the same arguments, inside dbus-run-session.

if [ -n "${x_session_private_bus:-}" ] && [ -z "${MONVIRTA_PRIVATE_BUS:-}" ]; then
  exec env MONVIRTA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

x_session_dir=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-x.XXXXXX")
x_session_pids=()
x_session_cleanup() {
  local pid
  if [ -n "${wine:-}" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  local pids=("${x_session_pids[@]}" $(jobs -p))
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A program stopped by a signal still writes its settings into this directory: wait for
  # each process to end before removing it.
  for pid in "${pids[@]}"; do
    timeout 120 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$x_session_dir"
}
trap x_session_cleanup EXIT

source "${BASH_SOURCE[0]%/*}/../../scripts/virtual_display.sh"
start_virtual_display "$x_session_dir" || exit 1
x_session_pids+=("$virtual_display_pid")

# start_status_host: (re)starts the tray host and waits for its panel; status_host_pid.
status_host_pid=""
start_status_host() {
  trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 \
    >>"$x_session_dir/trayer.log" 2>&1 &
  status_host_pid=$!
  x_session_pids+=("$status_host_pid")
  timeout 120 xdotool search --sync --onlyvisible --class trayer >/dev/null ||
    { echo "the status-area host did not start" >&2; exit 1; }
}
[ "${x_session_status_host:-1}" = 0 ] || start_status_host

# The converter window, found by its title.
visible_window() { xdotool search --onlyvisible --name '^Monvirta$' 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(visible_window)" ]; }
window_hidden() { [ -z "$(visible_window)" ]; }
wait_for() {  # wait_for <what> <command...>: up to 60 s
  local what=$1
  shift
  for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
  fail "$what"
}

# find_icon: the status icon, the program's only window on screen besides the converter,
# into icon; no_icon: there is none. The icon's X class name is the program's, or that of
# wine's desktop process (explorer.exe), which docks the icons of Windows programs.
icon=""
status_icon_class=monvirta
find_icon() {
  icon=$(xdotool search --onlyvisible --classname "$status_icon_class" 2>/dev/null |
    grep -vx "$(visible_window)" | head -n 1) || true
  [ -n "$icon" ]
}
no_icon() { ! find_icon; }

# ended_with_status_0 <pid> <how>: the program ends within 10 s of <how>, with status 0.
ended_with_status_0() {
  timeout 120 tail --pid="$1" -f /dev/null || fail "$2 did not end the program"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$2: the program ended with status $status"
}

# stored_as_on_close <settings file> <euros> <pesetas>: a position and the two texts.
stored_as_on_close() {
  [ -f "$1" ] || fail "no settings file at $1"
  grep -qx '"Posicion X"=dword:-\?[0-9]\+' "$1" || fail "Posicion X missing"
  grep -qx '"Posicion Y"=dword:-\?[0-9]\+' "$1" || fail "Posicion Y missing"
  grep -qx "\"Valor Euros\"=sz:\"$2\"" "$1" || fail "Valor Euros is not $2"
  grep -qx "\"Valor Ptas\"=sz:\"$3\"" "$1" || fail "Valor Ptas is not $3"
}

# as_desktop_user: the Spanish settings of the program's users, its settings and runtime
# folders inside the session, and the status area of this display rather than a desktop's
# session bus.
as_desktop_user() {
  export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 XDG_CONFIG_HOME=$x_session_dir/config
  export XDG_RUNTIME_DIR=$x_session_dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset DBUS_SESSION_BUS_ADDRESS
}

# use_wine: the Windows program runs under wine64 (the variable wine), in the session's own
# prefix unless WINEPREFIX names one; the prefix's processes start afresh on this display
# and are stopped on exit.
use_wine() {
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wine=/usr/lib/wine/wine64
  export WINEPREFIX=${WINEPREFIX:-$x_session_dir/wineprefix}
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
}

# start_openbox: a window manager, as every desktop has one; waits until it runs.
start_openbox() {
  openbox --sm-disable >"$x_session_dir/openbox.log" 2>&1 &
  x_session_pids+=($!)
  wait_for "openbox did not start" \
    eval "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'"
}

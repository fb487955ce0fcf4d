#!/usr/bin/env bash
# The desktop search's service on a private session bus, started by name as the desktops
# start it (a services folder naming the build's program), on a private X display: the
# answers of GNOME's search provider and KRunner's runner for a table of queries in Spanish,
# Catalan and English settings, the clipboard after activating an answer (read back with
# xclip) kept after the service has ended until another program takes it over, the converter
# window opened by the second action with the amount in its field, and the service gone
# after its idle time.
# Usage: linux_search_e2e.sh <path of monvirta-search> <path of monvirta>; needs Xvfb,
# dbus-run-session, Debian's python3 with python3-dbus, xclip and xdotool.
set -euo pipefail
search=$(realpath "$1")
program=$(realpath "$2")
calls=$(dirname "$(realpath "$0")")/desktop_search_calls.py
bus_name=io.github.trevalk.Monvirta.SearchProvider

if [ -z "${MONVIRTA_PRIVATE_BUS:-}" ]; then
  data=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-search.XXXXXX")
  mkdir -p "$data/dbus-1/services"
  printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$bus_name" "$search" \
    >"$data/dbus-1/services/$bus_name.service"
  status=0
  # The session bus looks for services in $XDG_DATA_HOME/dbus-1/services too.
  env XDG_DATA_HOME="$data" MONVIRTA_PRIVATE_BUS=1 MONVIRTA_SEARCH_IDLE_SECONDS=2 \
    dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$data"
  exit "$status"
fi

fail() { echo "linux_search_e2e: $*" >&2; exit 1; }
x_session_status_host=0
source "$(dirname "$0")/linux_x_session.sh"
export XDG_CONFIG_HOME=$x_session_dir/config XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf

service_running() {
  [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$bus_name")" = "(true,)" ]
}
service_gone() { ! service_running; }
# The environment the bus starts the next copy of the service in.
settings_for_next_start() { dbus-update-activation-environment "$@" DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME; }

service_running && fail "the service runs before any call"
for block in "es:LC_ALL=es_ES.UTF-8 LANGUAGE=" "ca:LC_ALL=es_ES.UTF-8 LANGUAGE=ca" \
             "en:LC_ALL=en_GB.UTF-8 LANGUAGE=en"; do
  # shellcheck disable=SC2086
  settings_for_next_start ${block#*:}
  /usr/bin/python3 "$calls" answers "${block%%:*}" || fail "the answers in the ${block%%:*} block differ"
  service_running || fail "no service after the calls"
  # Gone after its idle time of 2 s, so that the next block's settings apply.
  wait_for "the service still runs after its idle time" service_gone
done

settings_for_next_start LC_ALL=es_ES.UTF-8 LANGUAGE=
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# Asked again at each try: the copy is made by a process the service starts.
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
/usr/bin/python3 "$calls" activate "ESP:1e3:EUR" || fail "ActivateResult failed"
wait_for "ActivateResult did not put '6,01 €' on the clipboard" clipboard_holds "6,01 €"
/usr/bin/python3 "$calls" run "DEM:1e2:EUR" || fail "Run failed"
wait_for "Run did not put '51,13 €' on the clipboard" clipboard_holds "51,13 €"
# The service ends after its idle time; the copied text stays on the clipboard, held by a
# process of its own until another program takes the clipboard over.
wait_for "the service still runs after its idle time" service_gone
clipboard_holds "51,13 €" || fail "the clipboard lost '51,13 €' when the service ended"
holders() { pgrep -f -x "$search --copy .*"; }
no_holder() { [ -z "$(holders)" ]; }
[ "$(holders | wc -l)" -eq 1 ] || fail "$(holders | wc -l) holders of the clipboard, not one"
echo taken | xclip -selection clipboard
wait_for "the clipboard's holder stayed after the clipboard was taken over" no_holder

# The second action opens the window with the amount; a second one shows the new amount in
# the running window.
/usr/bin/python3 "$calls" launch 250.000 ptas || fail "LaunchSearch failed"
wait_for "LaunchSearch opened no window" window_shown
/usr/bin/python3 "$calls" run "EUR:601e-2:ESP" open || fail "Run with the open action failed"
sleep 1
[ "$(xdotool search --onlyvisible --name '^Monvirta$' | wc -l)" -eq 1 ] ||
  fail "the second action opened another window"
xdotool windowfocus --sync "$(visible_window)"
xdotool key Escape
wait_for "the window did not close" window_hidden
for _ in $(seq 50); do [ -f "$settings" ] && break; sleep 0.1; done
stored_as_on_close "$settings" "6,01" "1.000"
wait_for "the service still runs after its idle time" service_gone
echo "linux_search_e2e: passed"

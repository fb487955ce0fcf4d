#!/usr/bin/env bash
# End to end for the Linux program where the status area is a status-notifier host (KDE
# Plasma, GNOME's app-indicator extension, most Wayland panels): on a private session bus a
# small watcher stands for the desktop's panel. Type 10, minimise, bring the window back by
# sending the icon's Activate over D-Bus as a panel does on a click, then end it with SIGTERM
# and find the values stored.
# Usage: linux_status_notifier_e2e.sh <path of monvirta>; needs Xvfb, trayer, xdotool,
# dbus-run-session, gdbus and python3-dbus.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
here=$(dirname "$0")
x_session_private_bus=1
source "$here/linux_x_session.sh"

export XDG_CONFIG_HOME=$x_session_dir/config LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf
items=$x_session_dir/items

fail() {
  echo "linux_status_notifier_e2e: $*" >&2
  cat "$x_session_dir"/*.log >&2 2>/dev/null || true
  exit 1
}
watcher_owned() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.kde.StatusNotifierWatcher 2>/dev/null |
    grep -q true
}
item_registered() { [ -s "$items" ]; }

/usr/bin/python3 "$here/status_notifier_watcher.py" "$items" 2>"$x_session_dir/watcher.log" &
x_session_pids+=($!)
wait_for "the status-notifier watcher did not start" watcher_owned

"$program" >"$x_session_dir/monvirta.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
wait_for "the window did not appear" window_shown
xdotool windowfocus --sync "$(visible_window)"
xdotool type --delay 100 10
sleep 0.3

xdotool key m
wait_for "m did not hide the window" window_hidden
wait_for "the icon did not register with the status-notifier watcher" item_registered
read -r item_name item_path <"$items"
gdbus call --session --dest "$item_name" --object-path "$item_path" \
  --method org.kde.StatusNotifierItem.Activate 10 10 >/dev/null
wait_for "an activation of the icon did not bring the window back" window_shown

kill -TERM "$program_pid"
timeout 120 tail --pid="$program_pid" -f /dev/null || fail "SIGTERM did not end the program"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -qx '"Valor Euros"=sz:"10"' "$settings" || fail "Valor Euros is not 10"
grep -qx '"Valor Ptas"=sz:"1.664"' "$settings" || fail "Valor Ptas is not 1.664"
echo "linux_status_notifier_e2e: passed"

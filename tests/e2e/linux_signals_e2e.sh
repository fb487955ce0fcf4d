#!/usr/bin/env bash
# End to end for the Linux program ended by a signal, as the session, systemd or kill end
# it: for each of SIGTERM, SIGHUP and SIGINT, type an amount (for SIGHUP with the window
# hidden in the status area), send the signal, and find the program ended with status 0
# and the position and both texts in the settings file.
# Usage: linux_signals_e2e.sh <path of monvirta>; needs Xvfb, trayer and xdotool.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
source "$(dirname "$0")/linux_x_session.sh"

export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
unset DBUS_SESSION_BUS_ADDRESS  # the XEmbed tray of this display, not a desktop's

fail() {
  echo "linux_signals_e2e: $*" >&2
  exit 1
}

# signal euros pesetas minimise
cases=("TERM 10 1.664 no" "HUP 2 333 yes" "INT 0,5 83 no")
for case in "${cases[@]}"; do
  read -r signal euros pesetas minimise <<<"$case"
  export XDG_CONFIG_HOME=$x_session_dir/config-$signal
  settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf
  "$program" >"$x_session_dir/monvirta-$signal.log" 2>&1 &
  program_pid=$!
  x_session_pids+=("$program_pid")
  wait_for "SIG$signal: the window did not appear" window_shown
  window=$(visible_window)
  xdotool windowfocus --sync "$window"
  xdotool type --delay 100 "$euros"
  xdotool windowmove --sync "$window" 200 150
  sleep 0.3
  if [ "$minimise" = yes ]; then
    xdotool key m
    wait_for "SIG$signal: m did not hide the window" window_hidden
  fi

  kill -"$signal" "$program_pid"
  ended_with_status_0 "$program_pid" "SIG$signal"
  stored_as_on_close "$settings" "$euros" "$pesetas"
done
echo "linux_signals_e2e: passed"

#!/usr/bin/env bash
# End to end for the Linux program: the point key types the locale's decimal separator.
# Under the C locale and en_GB.UTF-8 (decimal point) and es_ES.UTF-8 (decimal comma) it
# types 2.5 and 1234.5 into the euro field and closes with Escape; the stored texts are
# what the fields showed: the amount as typed in that locale, and its conversion.
# Usage: linux_decimal_point_e2e.sh <path of monvirta>; needs Xvfb, trayer, xdotool and
# the en_GB.UTF-8 and es_ES.UTF-8 locales.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
source "$(dirname "$0")/linux_x_session.sh"

unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$x_session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "linux_decimal_point_e2e: $*" >&2
  exit 1
}

for generated in en_GB es_ES; do
  locale -a | grep -qi "^$generated\\.utf-\\?8\$" || fail "the $generated.UTF-8 locale is not generated"
done

# locale, typed, euro field, peseta field
cases=(
  "C.UTF-8     2.5    2.5    416"
  "C.UTF-8     1234.5 1234.5 205,404"
  "en_GB.UTF-8 2.5    2.5    416"
  "en_GB.UTF-8 1234.5 1234.5 205,404"
  "es_ES.UTF-8 2.5    2,5    416"
  "es_ES.UTF-8 1234.5 1234,5 205.404"
)
for case in "${cases[@]}"; do
  read -r locale typed euros pesetas <<<"$case"
  export LANG=$locale LC_ALL=$locale XDG_CONFIG_HOME=$x_session_dir/config-$locale-$typed
  "$program" >"$x_session_dir/monvirta.log" 2>&1 &
  program_pid=$!
  x_session_pids+=("$program_pid")
  wait_for "$locale: the window did not appear" window_shown
  xdotool windowfocus --sync "$(visible_window)"
  xdotool type --delay 100 "$typed"
  sleep 0.3
  xdotool key Escape
  ended_with_status_0 "$program_pid" "$locale: Escape"
  stored_as_on_close "$XDG_CONFIG_HOME/Trevalk/Monvirta.conf" "$euros" "$pesetas"
done
echo "linux_decimal_point_e2e: passed"

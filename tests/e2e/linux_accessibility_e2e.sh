#!/usr/bin/env bash
# End to end for the Linux program's accessible names, read through AT-SPI from outside the
# running program as a screen reader reads them: the two amount fields by their currency
# names, then, with the About dialog opened by its key, its two options and its web link
# by their texts, and the options' tooltips naming the start of the session; then the help
# box, which names the desktop's notification area, not Windows' taskbar. All of it first
# with no language set (Spanish, the texts as written), then under LANGUAGE=ca (Catalan).
# Usage: linux_accessibility_e2e.sh <path of monvirta>; needs Xvfb, trayer, xdotool,
# dbus-run-session, at-spi2-core and python3-pyatspi.
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta>}")
here=$(dirname "$0")
x_session_private_bus=1
source "$here/linux_x_session.sh"

export XDG_CONFIG_HOME=$x_session_dir/config
# Qt serves AT-SPI only when asked, as a desktop with a screen reader running asks.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
web_link=$(sed -n 's/^#define MONVIRTA_MAKER_URL "\(.*\)"$/\1/p' "$here/../../resources/maker.h")

fail() {
  echo "linux_accessibility_e2e: $*" >&2
  cat "$x_session_dir"/*.log >&2 2>/dev/null || true
  exit 1
}
names_read() {  # names_read <window title> <role:name>...
  /usr/bin/python3 "$here/accessible_names.py" "$program_pid" "$@" 2>>"$x_session_dir/names.log"
}
# check_texts <about caption> <open> <don't open> <open hint> <don't open hint> <help caption>
#             <help's last words> <peseta field> [variable=value...]: starts the program with
# the variables given and reads its texts.
check_texts() {
  local about=$1 open=$2 dont_open=$3 open_hint=$4 dont_open_hint=$5 help=$6 help_end=$7
  local peseta=$8
  shift 8
  about_shown() { xdotool search --onlyvisible --name "^${about//./\\.}\$" >/dev/null 2>&1; }
  env "$@" "$program" >"$x_session_dir/monvirta.log" 2>&1 &
  program_pid=$!
  x_session_pids+=("$program_pid")
  wait_for "the window did not appear" window_shown

  names_read Monvirta "text:Euros" "text:$peseta" || fail "the fields are not named"

  xdotool windowfocus --sync "$(visible_window)"
  xdotool key d
  wait_for "d did not open the About dialog" about_shown
  names_read "$about" "radio button:$open" "radio button:$dont_open" "label:$web_link" ||
    fail "the About dialog's options and link are not named"
  names_read "$about" "radio button~$open_hint" "radio button~$dont_open_hint" ||
    fail "the About dialog's options do not tell of the start of the session"
  xdotool key Return
  wait_for "Return did not close the About dialog" eval '! about_shown'
  xdotool windowfocus --sync "$(visible_window)"
  xdotool key a
  names_read "$help" "label~$help_end" ||
    fail "the help box does not name the desktop's notification area"

  kill -TERM "$program_pid"
  wait "$program_pid" || true
  wait_for "the window did not close" eval '! window_shown'
}

check_texts "Acerca de..." "Abrir" "No abrir" "Abrir al iniciar la sesión" \
  "No abrir al iniciar la sesión" "Información" "(en el área de notificación del escritorio)." \
  "Pesetas" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=
check_texts "Quant a..." "Obrir" "No obrir" "Obrir en iniciar la sessió" \
  "No obrir en iniciar la sessió" "Informació" "(a l'àrea de notificació de l'escriptori)." \
  "Pessetes" LANGUAGE=ca LC_ALL= LC_MESSAGES= LANG=C.UTF-8

echo "linux_accessibility_e2e: passed"

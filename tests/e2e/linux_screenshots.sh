#!/usr/bin/env bash
# Takes the pictures of the Linux program for the documentation: the converter after
# typing 10 under Spanish settings, and the About dialog; then the About dialog and the help
# box in each language (linux-about-<language>.png, linux-help-<language>.png).
# Usage: linux_screenshots.sh <path of monvirta> <output directory>
set -euo pipefail
program=$(realpath "${1:?usage: $0 <path of monvirta> <output directory>}")
out=$(realpath "${2:?usage: $0 <path of monvirta> <output directory>}")
source "$(dirname "$0")/linux_x_session.sh"
export XDG_CONFIG_HOME=$x_session_dir/config LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8

# shot <window id> <file> <margin>: the window and a margin of the root around it.
shot() {
  local x y w h
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $NF}
    /Absolute upper-left Y/ {print "y=" $NF} /Width/ {print "w=" $NF} /Height/ {print "h=" $NF}')"
  import -window root -crop "$((w + 2 * $3))x$((h + 2 * $3))+$((x - $3))+$((y - $3))" +repage "$2"
}

"$program" >"$x_session_dir/monvirta.log" 2>&1 &
x_session_pids+=($!)
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1)
xdotool windowfocus --sync "$window"
xdotool type --delay 100 10
sleep 0.5
shot "$window" "$out/linux-window.png" 8

xdotool key d
about=$(timeout 120 xdotool search --sync --onlyvisible --name '^Acerca de\.\.\.$' | head -n 1)
sleep 0.5
shot "$about" "$out/linux-about.png" 8
xdotool key Return
kill -TERM "${x_session_pids[-1]}"
wait "${x_session_pids[-1]}" || true

# language, About dialog's title ("_" for a space), help box's title
while read -r language about_title help_title; do
  about_title=${about_title//_/ }
  LANGUAGE=$language "$program" >"$x_session_dir/monvirta-$language.log" 2>&1 &
  x_session_pids+=($!)
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool key d
  about=$(timeout 120 xdotool search --sync --onlyvisible --name "^${about_title//./\\.}\$" | head -n 1)
  sleep 0.5
  shot "$about" "$out/linux-about-$language.png" 8
  xdotool key Return
  sleep 0.5
  xdotool windowfocus --sync "$window"
  xdotool key a
  help=$(timeout 120 xdotool search --sync --onlyvisible --name "^$help_title\$" | head -n 1)
  sleep 0.5
  shot "$help" "$out/linux-help-$language.png" 8
  xdotool key Return
  kill -TERM "${x_session_pids[-1]}"
  wait "${x_session_pids[-1]}" || true
done <<'LANGUAGES'
es Acerca_de... Información
ca Quant_a... Informació
gl Acerca_de... Información
eu Honi_buruz... Informazioa
en About... Information
LANGUAGES

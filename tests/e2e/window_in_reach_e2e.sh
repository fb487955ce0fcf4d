#!/usr/bin/env bash
# End to end under a window manager (openbox) on a private X display with a panel (trayer)
# at the bottom: a stored place that leaves the window mostly off the screen, or under the
# panel, still opens it wholly inside the desktop's work area, title bar included, so that
# it can be grabbed. Each place is started afresh and the program ended with Escape.
# Usage: window_in_reach_e2e.sh <path of the Linux monvirta | win64 or win32 build directory>;
# needs Xvfb, openbox, trayer, xdotool, xprop and, for a build directory, wine64.
set -euo pipefail
target=$(realpath "${1:?usage: $0 <path of monvirta or Windows build directory>}")
source "$(dirname "$0")/linux_x_session.sh"
as_desktop_user
settings=$XDG_CONFIG_HOME/Trevalk/Monvirta.conf

fail() {
  echo "window_in_reach_e2e: $*" >&2
  exit 1
}

if [ -d "$target" ]; then
  use_wine
  # store_place <x> <y>: the registry holds DWORDs, so a negative place is its 32-bit pattern.
  store_place() {
    local name value
    for name in X Y; do
      value=$([ "$name" = X ] && echo "$1" || echo "$2")
      "$wine" reg add 'HKCU\Software\Trevalk\Monvirta' /v "Posicion $name" /t REG_DWORD \
        /d $(((value + 4294967296) % 4294967296)) /f >/dev/null 2>&1 ||
        fail "could not store Posicion $name"
    done
  }
  start_program() { "$wine" "$target/app/monvirta.exe" >>"$x_session_dir/monvirta.log" 2>&1 & }
else
  store_place() {
    mkdir -p "$(dirname "$settings")"
    printf '[Software\\Trevalk\\Monvirta]\n"Posicion X"=dword:%d\n"Posicion Y"=dword:%d\n' \
      "$1" "$2" >"$settings"
  }
  start_program() { "$target" >>"$x_session_dir/monvirta.log" 2>&1 & }
fi
start_openbox

# The work area of the desktop: x y width height.
work_area() { xprop -root _NET_WORKAREA | sed 's/^.*= //; s/,//g' | awk '{print $1, $2, $3, $4}'; }
# The window's outer rectangle, its frame included: left top right bottom.
frame_of() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/^.*= //; s/,//g')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((x + w + ${r:-0})) $((y + h + ${b:-0}))
}
in_work_area() {
  local left top right bottom ax ay aw ah
  read -r left top right bottom < <(frame_of "$1")
  read -r ax ay aw ah < <(work_area)
  [ "$left" -ge "$ax" ] && [ "$top" -ge "$ay" ] &&
    [ "$right" -le $((ax + aw)) ] && [ "$bottom" -le $((ay + ah)) ]
}

# The panel again, now reserving its strip at the bottom, as a desktop's panel does.
kill "$status_host_pid"
trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 \
  --SetDockType true --SetPartialStrut true >>"$x_session_dir/trayer.log" 2>&1 &
x_session_pids+=($!)
panel_reserved() {
  local height
  read -r _ _ _ height < <(work_area)
  [ "$height" -lt 1024 ]
}
wait_for "the panel does not reserve its strip of the screen" panel_reserved

# Below the panel's top edge; left of and above the screen, so that only a sliver shows.
for place in "500 1023" "-100 -30"; do
  store_place $place
  start_program
  program_pid=$!
  x_session_pids+=("$program_pid")
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Monvirta$' | head -n 1) ||
    fail "the window did not appear"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  for _ in $(seq 600); do in_work_area "$window" && break; sleep 0.1; done
  sleep 1  # and it stays there
  in_work_area "$window" ||
    fail "stored at $place, the window is at $(frame_of "$window"), outside the work area $(work_area)"
  echo "stored at $place: shown at $(frame_of "$window") inside $(work_area)"
  xdotool windowactivate --sync "$window" key Escape
  ended_with_status_0 "$program_pid" Escape
done
echo "window_in_reach_e2e: passed"

#!/usr/bin/env bash
# Runs a Qt test program on a private X display whose fonts are at the given DPI, as a
# desktop sets it (the Xft.dpi resource), with Qt's own scaling off, so that the texts are
# that much larger in pixels than the layout's design.
# Usage: at_font_dpi.sh <dpi> <program> [arguments...]
set -euo pipefail
dpi=${1:?usage: $0 <dpi> <program> [arguments...]}
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-dpi.XXXXXX")
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
# -noreset: the resource stays on the root window between clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" \
  >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$dir/display")
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 MONVIRTA_TEST_FONT_DPI=$dpi "$@"

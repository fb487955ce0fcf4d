#!/usr/bin/env bash
# Runs a Qt test program on a private X display whose fonts are at the given DPI, as a
# desktop sets it (the Xft.dpi resource), with Qt's own scaling off, so that the texts are
# that much larger in pixels than the layout's design.
# Usage: at_font_dpi.sh <dpi> <program> [arguments...]
set -euo pipefail
dpi=${1:?usage: $0 <dpi> <program> [arguments...]}
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-dpi.XXXXXX")
virtual_display_pid=""
cleanup() {
  [ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
source "$(dirname "$0")/../../../scripts/virtual_display.sh"
# -noreset: the resource stays on the root window between clients.
start_virtual_display "$dir" -noreset || exit 1
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 MONVIRTA_TEST_FONT_DPI=$dpi "$@"

#!/usr/bin/env bash
# Runs a Windows program under Debian's wine64. Uses $WINEPREFIX when set (the test
# script sets a throwaway one for the whole run); otherwise makes its own and removes it.
set -euo pipefail
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
  own_prefix=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-wine.XXXXXX")
  export WINEPREFIX=$own_prefix
fi
cleanup() {
  if [ -n "$own_prefix" ]; then
    WINEPREFIX=$own_prefix "${wine%/*}/wineserver" -k 2>/dev/null || wineserver -k 2>/dev/null || true
    rm -rf "$own_prefix"
  fi
}
trap cleanup EXIT

status=0
"$wine" "$@" || status=$?
exit $status

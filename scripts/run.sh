#!/usr/bin/env bash
# Builds the Linux program (the linux preset's monvirta, on Qt) and runs it. The decimal
# and thousands separators follow the locale (for example LANG=es_ES.UTF-8). Needs a
# display; the Windows program under wine is scripts/run-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# Fail before any building when there is nothing to show the window on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display. Set DISPLAY to an X server (for example start Xvfb :99 and use" >&2
  echo "DISPLAY=:99), or run from a desktop session, and try again." >&2
  exit 1
fi

# Only what building and running the program needs; its own build folder, without the
# tests, so that the test build's settings stay as they are.
scripts/install-deps.sh --profile run
cmake --preset linux -B build/linux-run -DMONVIRTA_TESTS=OFF >/dev/null
cmake --build build/linux-run --target monvirta
exec build/linux-run/app/monvirta

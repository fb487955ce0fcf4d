#!/usr/bin/env bash
# Builds the Windows program and runs it: on Linux the win64 build under wine (installed
# first when missing), on Windows the .exe itself. The regional settings follow LANG
# (for example LANG=es_ES.UTF-8). Needs a display.
set -euo pipefail
cd "$(dirname "$0")/.."

case "$(uname -s)" in
  MINGW* | MSYS* | CYGWIN*)
    cmake --preset win64 >/dev/null
    cmake --build --preset win64 --target monvirta
    exec build/win64/app/monvirta.exe
    ;;
esac

if [ -z "${DISPLAY:-}" ]; then
  echo "run-windows: no display. Set DISPLAY to an X server (for example start Xvfb :99 and" >&2
  echo "use DISPLAY=:99) and run again." >&2
  exit 1
fi
[ -x /usr/lib/wine/wine64 ] || scripts/install-deps.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target monvirta
exec scripts/wine-run.sh build/win64/app/monvirta.exe

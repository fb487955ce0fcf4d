#!/usr/bin/env bash
# The web block of the test command: builds the web preset, checks monvirta-calc under
# Node byte for byte against the native one, the page in Chromium, Firefox ESR and WebKitGTK
# (which needs an X display: the test command's, or a private Xvfb started here), and
# Lighthouse's accessibility, best-practices and SEO scores in both colour schemes.
# Ends with "web tests: N passed".
#   tests/web/run.sh NATIVE_MONVIRTA_CALC   (build/linux's, by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/linux/tools/monvirta-calc/monvirta-calc}
log=$(mktemp)
xvfb_pid=""
cleanup() {
  rm -f "$log"
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number and writes it to the descriptor given.
  exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
  read -r _ xvfb_pid <&3
  read -r display_number <&3
  export DISPLAY=":$display_number"
fi

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "page module: $(stat -c %s build/web/site/monvirta.wasm) bytes"

status=0
node tests/web/calc-same.mjs "$native" build/web/monvirta-calc.mjs | tee -a "$log" || status=1
for engine in chromium firefox webkit; do
  node tests/web/page.test.mjs build/web/site "$native" "$engine" | tee -a "$log" || status=1
done
node tests/web/lighthouse.mjs build/web/site | tee -a "$log" || status=1
[ "$status" -eq 0 ] || { echo "web tests failed"; exit 1; }
echo "web tests: $(sed -n 's/^[a-z ]*: \([0-9]*\) passed, 0 failed.*/\1/p' "$log" | awk '{s += $1} END {print s + 0}') passed"

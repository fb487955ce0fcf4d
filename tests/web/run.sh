#!/usr/bin/env bash
# The web block of the test command: builds the web preset, links the page with nothing of
# ui/common left out, checks monvirta-calc under Node byte for byte against the native one,
# the page in Chromium, and Lighthouse's accessibility, best-practices and SEO scores. Ends
# with "web tests: N passed".
#   tests/web/run.sh NATIVE_MONVIRTA_CALC   (build/linux's, by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/linux/tools/monvirta-calc/monvirta-calc}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "page module: $(stat -c %s build/web/site/monvirta.wasm) bytes"
# The page again with nothing of ui/common left out: a system call in the shared code fails
# this link, where the page's own link would drop it unused.
cmake --build --preset web --target monvirta_page_whole >/dev/null
echo "page linked whole: 1 passed, 0 failed" | tee -a "$log"

status=0
node tests/web/calc-same.mjs "$native" build/web/monvirta-calc.mjs | tee -a "$log" || status=1
node tests/web/page.test.mjs build/web/site "$native" | tee -a "$log" || status=1
CHROME_PATH=/usr/bin/chromium node tests/web/lighthouse.mjs build/web/site | tee -a "$log" || status=1
[ "$status" -eq 0 ] || { echo "web tests failed"; exit 1; }
echo "web tests: $(sed -n 's/^[a-z ]*: \([0-9]*\) passed, 0 failed.*/\1/p' "$log" | awk '{s += $1} END {print s + 0}') passed"

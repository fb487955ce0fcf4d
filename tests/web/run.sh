#!/usr/bin/env bash
# The web block of the test command: builds the web preset, links the page with nothing of
# ui/common left out, checks monvirta-calc under Node byte for byte against the native one,
# the page in Chromium, Firefox ESR and WebKitGTK (which needs an X display: the test
# command's, or a private Xvfb started here), and Lighthouse's accessibility, best-practices
# and SEO scores in both colour schemes. Ends with "web tests: N passed, M failed".
#   tests/web/run.sh NATIVE_MONVIRTA_CALC   (build/linux's, by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/linux/tools/monvirta-calc/monvirta-calc}
log=$(mktemp)
display_dir=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-web-x.XXXXXX")
virtual_display_pid=""
cleanup() {
  rm -f "$log"
  [ -z "$virtual_display_pid" ] || kill "$virtual_display_pid" 2>/dev/null || true
  rm -rf "$display_dir"
}
trap cleanup EXIT

source scripts/virtual_display.sh
[ -n "${DISPLAY:-}" ] || start_virtual_display "$display_dir" || exit 1

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "page module: $(stat -c %s build/web/site/monvirta.wasm) bytes"
# run <command...>: adds up the "name: N passed, M failed" lines it prints; a run that fails
# without counting a failure (a crash, a browser that did not start) is one failure more.
passed=0
failed=0
run() {
  local status=0 counts p f failed_before=$failed
  "$@" | tee "$log" || status=1
  counts=$(sed -n 's/^[a-z ]*: \([0-9]*\) passed, \([0-9]*\) failed.*/\1 \2/p' "$log")
  while read -r p f; do
    passed=$((passed + p))
    failed=$((failed + f))
  done <<<"${counts:-0 0}"
  [ "$status" -eq 0 ] || [ "$failed" -gt "$failed_before" ] || failed=$((failed + 1))
}
# The page again with nothing of ui/common left out: a system call in the shared code fails
# this link, where the page's own link would drop it unused.
page_linked_whole() {
  cmake --build --preset web --target monvirta_page_whole >/dev/null
  echo "page linked whole: 1 passed, 0 failed"
}
run page_linked_whole
run node tests/web/calc-same.mjs "$native" build/web/monvirta-calc.mjs
for engine in chromium firefox webkit; do
  run node tests/web/page.test.mjs build/web/site "$native" "$engine"
done
run node tests/web/lighthouse.mjs build/web/site
echo "web tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

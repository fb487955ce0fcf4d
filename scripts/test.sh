#!/usr/bin/env bash
# Builds every preset and runs every test: natively, under wine, and the fuzzers for a
# short bounded time. Installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${MONVIRTA_FUZZ_SECONDS:-20}

# A virtual display for the windowed tests, and a throwaway wine prefix for the run.
work=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-test.XXXXXX")
xvfb_pid=""
cleanup() {
  WINEPREFIX=$work/wineprefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$work/wineprefix /usr/lib/wine/wineserver -w 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
export WINEPREFIX=$work/wineprefix

echo "== catalogues: msgfmt --check"
for po in po/*.po; do
  msgfmt --check --output-file=/dev/null "$po"
done

echo "== linux: build and test"
cmake --preset linux >/dev/null
cmake --build --preset linux -j "$jobs"
ctest --preset linux -j "$jobs" | tee "$work/ctest-linux.log"

echo "== web: build and test"
# Needs the native monvirta-calc built above, which the Node one is compared with.
web_started=$SECONDS
tests/web/run.sh build/linux/tools/monvirta-calc/monvirta-calc | tee "$work/web.log"
echo "web block: $((SECONDS - web_started))s"

# One prefix for both Windows builds: made once, with its 32-bit side, before either runs.
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
for preset in win64 win32; do
  echo "== $preset: build and test under wine"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" | tee "$work/ctest-$preset.log"
  tests/e2e/win32_window_e2e.sh "build/$preset"
  tests/e2e/boxes_in_sight_e2e.sh "build/$preset"
  tests/e2e/window_in_reach_e2e.sh "build/$preset"
done

echo "== fuzz: ${fuzz_seconds}s per target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$work/corpus-$name
  mkdir -p "$corpus"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -seed=1 "$corpus" fuzz/corpus >"$work/$name.log" 2>&1; then
    tail -n 40 "$work/$name.log"
    echo "$name found a failure"
    exit 1
  fi
  echo "$name: $(grep -E '^#[0-9]+.*DONE' "$work/$name.log" | tail -n 1)"
done

echo "== release: packages from the builds above, lintian, install tests, reproducibility"
release_started=$SECONDS
release_checks=0
dist=$work/dist
MONVIRTA_PACKAGE_BUILD=build MONVIRTA_DIST=$dist scripts/package.sh
(cd "$dist" && sha256sum --quiet -c SHA256SUMS)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/linux/CMakeCache.txt)
lintian_report=$(lintian "$dist"/monvirta_*.deb 2>/dev/null) || true
[ -z "$lintian_report" ] || { echo "$lintian_report"; echo "lintian found problems"; exit 1; }
echo "lintian: nothing to report"
release_checks=$((release_checks + 1))
root_cmd=()
[ "$(id -u)" -eq 0 ] || root_cmd=(sudo)
"${root_cmd[@]}" packaging/debian/install-test.sh "$dist"/monvirta_*.deb
release_checks=$((release_checks + 1))
packaging/windows/check-msi.sh "$dist/monvirta-$version-win64.msi" x64 "$version"
packaging/windows/check-msi.sh "$dist/monvirta-$version-win32.msi" Intel "$version"
release_checks=$((release_checks + 2))
packaging/windows/msi-test.sh "$dist/monvirta-$version-win64.msi" build/win64/tests/ui/win32/read_fields.exe
release_checks=$((release_checks + 1))
scripts/check-reproducible.sh --exe
release_checks=$((release_checks + 1))
echo "release steps: $((SECONDS - release_started))s"

# One closing line for the whole run: every CTest entry of the three runs, the web tests,
# the fuzzers and the release checks.
total=$(cat "$work"/ctest-*.log | sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' | awk '{s += $1} END {print s + 0}')
fuzzers=$(ls build/fuzz/fuzz/fuzz_* 2>/dev/null | wc -l)
web=$(sed -n 's/^web tests: \([0-9]*\) passed$/\1/p' "$work/web.log")
echo "Tests: $((total + web + fuzzers + release_checks)) passed, 0 failed"

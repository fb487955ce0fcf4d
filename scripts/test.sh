#!/usr/bin/env bash
# Builds and runs the tests, block by block, after installing what the chosen blocks need.
#   scripts/test.sh [BLOCK...]   every block by default
#   scripts/test.sh --help       the blocks, in the order they run
# Only the windows and release blocks run wine. Each block runs to its end even when a test
# fails; the line before the last gives each block's time, and the last counts every test,
# fuzzer and check that ran:
#   Blocks: linux 610s, web 190s
#   Tests: N passed, M failed
# and the exit status is 0 only when nothing failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/blocks.sh
source scripts/virtual_display.sh

usage() {
  sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
  echo "The blocks:"
  list_test_blocks
}
blocks=()
for argument in "$@"; do
  case $argument in
    -h | --help) usage; exit 0 ;;
    *)
      if is_test_block "$argument"; then
        blocks+=("$argument")
      else
        echo "test.sh: unknown block '$argument'" >&2; usage >&2; exit 2
      fi
      ;;
  esac
done
[ ${#blocks[@]} -gt 0 ] || blocks=("${test_blocks[@]}")
chosen() {
  local block
  for block in "${blocks[@]}"; do [ "$block" = "$1" ] && return 0; done
  return 1
}

if [ ${#blocks[@]} -eq ${#test_blocks[@]} ]; then
  scripts/install-deps.sh
else
  scripts/install-deps.sh --profile "${blocks[@]}"
fi

jobs=$(nproc)
fuzz_seconds=${MONVIRTA_FUZZ_SECONDS:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-test.XXXXXX")
virtual_display_pid=""
wine_used=""
cleanup() {
  if [ -n "$wine_used" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
  fi
  [ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAILED: $*"
  failed=$((failed + 1))
}
# Each block's time, in the order they ran, for the closing lines.
block_times=()
block_started=0
start_block() {
  echo "== $*"
  block_started=$SECONDS
}
end_block() {  # end_block <block>
  block_times+=("$1 $((SECONDS - block_started))s")
}
# check <name> <command...>: one check, passed when the command succeeds.
check() {
  local name=$1
  shift
  if "$@"; then pass; else fail "$name"; fi
}

# run_ctest <preset>: every CTest entry of the preset, counted from CTest's own summary.
run_ctest() {
  local log=$work/ctest-$1.log summary
  ctest --preset "$@" 2>&1 | tee "$log" || true
  summary=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests* failed out of \([0-9]*\)$/\1 \2/p' "$log")
  if [ -z "$summary" ]; then
    fail "ctest --preset $1 gave no summary"
    return
  fi
  read -r ctest_failed ctest_total <<<"$summary"
  passed=$((passed + ctest_total - ctest_failed))
  failed=$((failed + ctest_failed))
}

# The windowed tests under wine need a display: a virtual one unless there is one already.
# One wine prefix for the whole run.
use_wine() {
  [ -z "$wine_used" ] || return 0
  wine_used=1
  [ -n "${DISPLAY:-}" ] || start_virtual_display "$work" || exit 1
  export WINEPREFIX=$work/wineprefix
  # Made once, with its 32-bit side, before either Windows build runs in it.
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
}

build() {  # build <preset> [target...]: every target by default
  local preset=$1 targets=()
  shift
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
}

if chosen linux; then
  start_block "linux: catalogues, build and test"
  for po in po/*.po; do
    check "msgfmt --check $po" msgfmt --check --output-file=/dev/null "$po"
  done
  if build linux; then
    run_ctest linux -j "$jobs"
  else
    fail "the linux build"
  fi
  end_block linux
fi

if chosen web; then
  start_block "web: build and test"
  # The Node monvirta-calc is compared with the native one.
  if build linux monvirta-calc; then
    tests/web/run.sh build/linux/tools/monvirta-calc/monvirta-calc | tee "$work/web.log" || true
    counts=$(sed -n 's/^web tests: \([0-9]*\) passed, \([0-9]*\) failed$/\1 \2/p' "$work/web.log")
    if [ -n "$counts" ]; then
      read -r web_passed web_failed <<<"$counts"
      passed=$((passed + web_passed))
      failed=$((failed + web_failed))
    else
      fail "the web block ended without its counts"
    fi
  else
    fail "the native monvirta-calc for the web block"
  fi
  end_block web
fi

if chosen windows; then
  start_block "windows: the win64 and win32 builds and tests under wine"
  use_wine
  for preset in win64 win32; do
    echo "== $preset: build and test under wine"
    if build "$preset"; then
      run_ctest "$preset"
    else
      fail "the $preset build"
    fi
  done
  end_block windows
fi

if chosen fuzz; then
  start_block "fuzz: ${fuzz_seconds}s per target"
  if build fuzz; then
    for fuzzer in build/fuzz/fuzz/fuzz_*; do
      [ -x "$fuzzer" ] || continue
      name=$(basename "$fuzzer")
      corpus=$work/corpus-$name
      mkdir -p "$corpus"
      if "$fuzzer" -max_total_time="$fuzz_seconds" -seed=1 "$corpus" fuzz/corpus >"$work/$name.log" 2>&1; then
        pass
        echo "$name: $(grep -E '^#[0-9]+.*DONE' "$work/$name.log" | tail -n 1)"
      else
        tail -n 40 "$work/$name.log"
        fail "$name found a failure"
      fi
    done
  else
    fail "the fuzz build"
  fi
  end_block fuzz
fi

# lintian_clean <deb>: lintian has nothing to say about the package.
lintian_clean() {
  local report
  report=$(lintian "$1" 2>/dev/null) || true
  [ -z "$report" ] || { echo "$report"; return 1; }
  echo "lintian: nothing to report"
}

if chosen release; then
  start_block "release: packages from the builds, lintian, install tests, reproducibility"
  use_wine
  dist=$work/dist
  # The packages come from the presets' build folders, built here if no block above did.
  if MONVIRTA_PACKAGE_BUILD=build MONVIRTA_DIST=$dist scripts/package.sh &&
    cmake --build --preset win64 -j "$jobs" --target read_fields; then
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/linux/CMakeCache.txt)
    root_cmd=()
    [ "$(id -u)" -eq 0 ] || root_cmd=(sudo)
    check "the checksums" bash -c 'cd "$1" && sha256sum --quiet -c SHA256SUMS' - "$dist"
    check "lintian" lintian_clean "$dist"/monvirta_*.deb
    check "the Debian package's install test" \
      "${root_cmd[@]}" packaging/debian/install-test.sh "$dist"/monvirta_*.deb
    check "the win64 installer's tables" \
      packaging/windows/check-msi.sh "$dist/monvirta-$version-win64.msi" x64 "$version"
    check "the win32 installer's tables" \
      packaging/windows/check-msi.sh "$dist/monvirta-$version-win32.msi" Intel "$version"
    check "the win64 installer under wine" packaging/windows/msi-test.sh \
      "$dist/monvirta-$version-win64.msi" build/win64/tests/ui/win32/read_fields.exe
    check "reproducible Windows programs" scripts/check-reproducible.sh --exe
  else
    fail "the release packages"
  fi
  end_block release
fi

printf -v block_list '%s, ' "${block_times[@]}"
echo "Blocks: ${block_list%, }"
echo "Tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

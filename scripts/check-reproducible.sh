#!/usr/bin/env bash
# Builds the last commit twice, from two folders of different names and depths, and
# checks that the results are the same bytes.
#   bash scripts/check-reproducible.sh         every release artifact (package.sh twice)
#   bash scripts/check-reproducible.sh --exe   only the 64-bit Windows programs (quicker)
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-all} in
  all | --exe) mode=${1:-all} ;;
  *) echo "usage: $0 [--exe]" >&2; exit 2 ;;
esac

export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
work=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT

build_in() {  # folder: a clean copy of the commit, built there; results in folder.out
  local source=$1 out=$1.out
  mkdir -p "$source" "$out"
  git archive HEAD | tar -x -C "$source"
  if [ "$mode" = --exe ]; then
    (cd "$source" && cmake --preset win64 -DMONVIRTA_TESTS=OFF >/dev/null &&
      cmake --build --preset win64 -j "$(nproc)" --target monvirta monvirta-calc >/dev/null)
    cp "$source/build/win64/app/monvirta.exe" "$source/build/win64/tools/monvirta-calc/monvirta-calc.exe" "$out/"
  else
    (cd "$source" && MONVIRTA_DIST="$out" bash scripts/package.sh >/dev/null)
  fi
}

build_in "$work/first"
build_in "$work/second/copy-of-the-tree"

status=0
for file in "$work/first.out"/*; do
  name=$(basename "$file")
  other=$work/second/copy-of-the-tree.out/$name
  if cmp -s "$file" "$other"; then
    echo "same:      $name $(sha256sum <"$file" | cut -c1-16)"
  else
    echo "DIFFERENT: $name ($(cmp "$file" "$other" 2>&1 | head -n 1))"
    status=1
  fi
done
[ "$(ls "$work/first.out" | wc -l)" -gt 0 ] || { echo "nothing was built" >&2; exit 1; }
[ "$(ls "$work/first.out")" = "$(ls "$work/second/copy-of-the-tree.out")" ] || { echo "the two builds made different files"; status=1; }
exit $status

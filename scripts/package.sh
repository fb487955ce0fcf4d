#!/usr/bin/env bash
# Builds every release artifact into dist/ (or MONVIRTA_DIST):
#   monvirta_<version>_amd64.deb             the Linux programs, for Debian 12
#   monvirta-<version>-win64.msi, -win32.msi per-user Windows installers
#   monvirta-<version>-win64.zip, -win32.zip portable Windows programs
#   monvirta-<version>-web.zip               the web page, for any static host
#   SHA256SUMS                               checksums of all of them
# Builds of one commit give the same bytes: every date is the last commit's
# (SOURCE_DATE_EPOCH), archive members are sorted with fixed times and owners.
# Release builds go to build/package/, without the tests; MONVIRTA_PACKAGE_BUILD=build
# packages the presets' own build folders instead, as they are configured (the test
# command does, after building them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC LC_ALL=C.UTF-8
umask 022
dist=$(realpath -m "${MONVIRTA_DIST:-dist}")
builds=$(realpath -m "${MONVIRTA_PACKAGE_BUILD:-build/package}")
configure_options=()
[ -n "${MONVIRTA_PACKAGE_BUILD:-}" ] || configure_options=(-DMONVIRTA_TESTS=OFF)
jobs=$(nproc)

configure_and_build() {  # preset, targets...
  local preset=$1
  shift
  cmake --preset "$preset" -B "$builds/$preset" "${configure_options[@]}" >/dev/null
  cmake --build "$builds/$preset" -j "$jobs" --target "$@"
}

# A GUID made from the given files, so that the same inputs give the same package code
# and different ones a different code.
guid_of() {
  local hash
  hash=$(cat "$@" | sha256sum)
  echo "${hash:0:8}-${hash:8:4}-${hash:12:4}-${hash:16:4}-${hash:20:12}" | tr a-f A-F
}

# Every file's time is the commit's.
fix_times() { find "$@" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }

build_windows() {  # preset, arch label, wixl arch
  local preset=$1 arch=$2 wixl_arch=$3
  configure_and_build "$preset" monvirta monvirta-calc
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/$preset/CMakeCache.txt")
  local stage=$builds/stage-$arch
  rm -rf "$stage" && mkdir -p "$stage"
  cp "$builds/$preset/app/monvirta.exe" "$builds/$preset/tools/monvirta-calc/monvirta-calc.exe" "$stage/"
  sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
  sed -e "s/@VERSION@/$version/g" -e "s/@ARCH@/$arch/g" -e 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
  chmod 644 "$stage"/*
  fix_times "$stage"

  local zip=$dist/monvirta-$version-$arch.zip
  rm -f "$zip"
  (cd "$stage" && printf '%s\n' LICENSE.txt README.txt monvirta-calc.exe monvirta.exe |
    zip -q -X -D -9 "$zip" -@)

  # The installer's files beside its description, where wixl looks for them.
  cp packaging/windows/monvirta.wxs resources/monvirta.ico "$stage/"
  fix_times "$stage"
  local msi=$dist/monvirta-$version-$arch.msi
  local product_code package_code
  product_code=$(guid_of <<<"monvirta $version $arch")
  package_code=$(guid_of "$stage"/*)
  rm -f "$msi"
  # wixl writes the current time and a random package code into the package's summary:
  # the commit's time instead, and a code made from the package's files.
  local commit_time
  commit_time=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
  (cd "$stage" && faketime -f "@$commit_time" wixl -a "$wixl_arch" -o "$msi" \
    -D Version="$version" -D ProductCode="$product_code" monvirta.wxs)
  local summary
  summary=$(msiinfo suminfo "$msi")
  faketime -f "@$commit_time" msibuild "$msi" -s "$(sed -n 's/^Subject: //p' <<<"$summary")" \
    "$(sed -n 's/^Author: //p' <<<"$summary")" "$(sed -n 's/^Template: //p' <<<"$summary")" \
    "{$package_code}"
}

build_debian() {
  configure_and_build linux monvirta monvirta-search monvirta-calc monvirta_manual_pages monvirta_package_changelog
  rm -f "$builds/linux"/*.deb
  (cd "$builds/linux" && cpack -G DEB >/dev/null)
  cp "$builds/linux"/monvirta_*.deb "$dist/"
}

build_web() {
  configure_and_build web web_site
  local version site
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$builds/web/CMakeCache.txt")
  site=$builds/web/site
  chmod 644 "$site"/*
  fix_times "$site"
  local zip=$dist/monvirta-$version-web.zip
  rm -f "$zip"
  (cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort | zip -q -X -D -9 "$zip" -@)
}

rm -rf "$dist"
mkdir -p "$dist"
build_web
build_debian
build_windows win64 win64 x64
build_windows win32 win32 x86
(cd "$dist" && sha256sum -- *.deb *.msi *.zip >SHA256SUMS)
ls -l "$dist"

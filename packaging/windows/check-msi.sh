#!/usr/bin/env bash
# Checks from its tables that an installer is a per-user package: no administrator
# rights asked (summary word count: compressed, no elevation), no ALLUSERS, installed
# under the user's own local application data, with the version and the publisher.
#   packaging/windows/check-msi.sh monvirta-1.2.3-win64.msi x64|Intel 1.2.3
set -euo pipefail
msi=$1 platform=$2 version=$3
fail() { echo "check-msi: $(basename "$msi"): $*" >&2; exit 1; }

summary=$(msiinfo suminfo "$msi")
word_count=$(sed -n 's/^Source: \([0-9]*\).*/\1/p' <<<"$summary")
(((word_count & 2) != 0)) || fail "files not compressed into the package (word count $word_count)"
(((word_count & 8) != 0)) || fail "asks for elevated rights (word count $word_count)"
grep -qx "Template: $platform;1033" <<<"$summary" || fail "not a $platform package: $(grep Template <<<"$summary")"
grep -qx "Author: Trevalk" <<<"$summary" || fail "author is not Trevalk"

properties=$(msiinfo export "$msi" Property | tr -d '\r')
property() { sed -n "s/^$1\t//p" <<<"$properties"; }
[ -z "$(property ALLUSERS)" ] || fail "ALLUSERS is $(property ALLUSERS): a machine-wide install"
[ "$(property ProductVersion)" = "$version" ] || fail "version $(property ProductVersion), not $version"
[ "$(property Manufacturer)" = Trevalk ] || fail "publisher $(property Manufacturer), not Trevalk"

directories=$(msiinfo export "$msi" Directory | tr -d '\r')
grep -qP '^INSTALLDIR\tUserProgramsFolder\tMonvirta$' <<<"$directories" &&
  grep -qP '^UserProgramsFolder\tLocalAppDataFolder\tPrograms$' <<<"$directories" ||
  fail "not installed to the user's own programs folder"
echo "check-msi: $(basename "$msi"): per-user $platform package of version $version by Trevalk"

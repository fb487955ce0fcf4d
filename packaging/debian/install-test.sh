#!/usr/bin/env bash
# Installs the Debian package into a throwaway Debian 12 root, checks the programs and
# their manual pages there, then purges it with the dependencies it brought and checks
# that nothing is left behind.
#   packaging/debian/install-test.sh build/linux/monvirta_1.2.3_amd64.deb
# The bootstrapped root and the downloaded packages are kept in /var/cache/monvirta
# (MONVIRTA_ROOT_CACHE), so that later runs only unpack them. Needs root.
set -euo pipefail

deb=$(realpath "$1")
cache=${MONVIRTA_ROOT_CACHE:-/var/cache/monvirta}
mirror=${MONVIRTA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
base=$cache/bookworm-minbase.tar
archives=$cache/archives

mkdir -p "$cache" "$archives/partial"
if [ ! -s "$base" ]; then
  echo "Bootstrapping a Debian 12 root into $base (once)"
  staging=$(mktemp -d "$cache/bootstrap.XXXXXX")
  chmod 755 "$staging"  # the root folder of the system, open to its service users
  debootstrap --variant=minbase --include=man-db bookworm "$staging" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log"; rm -rf --one-file-system "$staging"; exit 1; }
  tar -C "$staging" --numeric-owner -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf --one-file-system "$staging"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-root.XXXXXX")
root=$work/root
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
  done
  # Never delete through a mount that is still there (the package cache is one).
  for ((i = 0; i < ${#mounts[@]}; i++)); do
    mountpoint -q "${mounts[i]}" && { echo "still mounted: ${mounts[i]}, $work kept" >&2; return; }
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mkdir "$root"
tar -C "$root" --numeric-owner -xf "$base"
chmod 755 "$root"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --bind "$archives" "$root/var/cache/apt/archives" && mounts+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root "$@"; }
apt_root() { in_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o Dpkg::Use-Pty=0 "$@"; }

fail() { echo "deb install test: $*" >&2; exit 1; }

apt_root update
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/packages-before"

cp "$deb" "$root/tmp/"
apt_root install -y --no-install-recommends "./tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 </dev/null ||
  { cat "$work/apt.log"; fail "apt-get install failed"; }
rm "$root/tmp/$(basename "$deb")"

# Both programs are there; the command-line one converts.
[ -x "$root/usr/bin/monvirta" ] || fail "no /usr/bin/monvirta"
converted=$(in_root monvirta-calc --decimal , --thousands . 10) || fail "monvirta-calc 10 failed"
[ "$converted" = "1.664" ] || fail "monvirta-calc 10 printed '$converted'"

# The desktop search: the service, and the three files that name it where the session bus,
# GNOME Shell and KRunner look for them.
[ -x "$root/usr/libexec/monvirta-search" ] || fail "no /usr/libexec/monvirta-search"
bus_name=io.github.trevalk.Monvirta.SearchProvider
expect_lines() {  # file, lines it must hold
  local file=$1
  shift
  [ -f "$root$file" ] || fail "no $file"
  local line
  for line in "$@"; do grep -qxF "$line" "$root$file" || fail "$file lacks '$line'"; done
}
expect_lines "/usr/share/dbus-1/services/$bus_name.service" "[D-BUS Service]" "Name=$bus_name" \
  "Exec=/usr/libexec/monvirta-search"
expect_lines /usr/share/gnome-shell/search-providers/io.github.trevalk.Monvirta.search-provider.ini \
  "[Shell Search Provider]" "DesktopId=io.github.trevalk.Monvirta.desktop" "BusName=$bus_name" \
  "ObjectPath=/io/github/trevalk/Monvirta/SearchProvider" "Version=2"
[ -f "$root/usr/share/applications/io.github.trevalk.Monvirta.desktop" ] ||
  fail "the search provider's DesktopId names no installed desktop entry"
expect_lines /usr/share/krunner/dbusplugins/io.github.trevalk.Monvirta.desktop "X-Plasma-API=DBus" \
  "X-Plasma-DBusRunner-Service=$bus_name" "X-Plasma-DBusRunner-Path=/io/github/trevalk/Monvirta/Runner"

# The desktop entries validate (the runner's is a KDE service entry: only errors count).
for entry in /usr/share/applications/io.github.trevalk.Monvirta.desktop \
             /usr/share/krunner/dbusplugins/io.github.trevalk.Monvirta.desktop; do
  if ! report=$(desktop-file-validate "$root$entry" 2>&1) && grep -q "error:" <<<"$report"; then
    fail "$entry does not validate: $report"
  fi
done

# The manual pages render, without warnings. man keeps no formatted copies, which
# would outlive the package (/var/cache/man is man-db's, cleaned by its daily job).
echo NOCACHE >>"$root/etc/manpath.config"
for page in monvirta monvirta-calc monvirta-search; do
  text=$(in_root env MANWIDTH=80 man -P cat "$page" 2>&1) || fail "man $page failed"
  grep -q "^NAME" <<<"$text" || fail "man $page rendered no NAME section"
  grep -qi "warning" <<<"$text" && fail "man $page: $(grep -i warning <<<"$text")"
done
in_root env MANWIDTH=80 man -P cat monvirta-calc | grep -q "EXIT STATUS" || fail "no EXIT STATUS in monvirta-calc(1)"
[ -f "$root/usr/share/man/man8/monvirta-search.8.gz" ] || fail "the service's manual page is not in section 8"

# Purged, with what it brought in, nothing of it stays.
in_root dpkg-query -L monvirta >"$work/files"
apt_root purge -y --autoremove monvirta >"$work/apt.log" 2>&1 </dev/null ||
  { cat "$work/apt.log"; fail "apt-get purge failed"; }
in_root dpkg-query -W -f='${Package}\n' | sort | diff -u "$work/packages-before" - >&2 ||
  fail "the purge left packages behind"
while read -r path; do
  [ "$path" = "/." ] && continue
  [ -e "$root$path" ] && [ ! -d "$root$path" ] && fail "left behind: $path"
done <"$work/files"
leftovers=$(find "$root" -xdev -iname '*monvirta*' ! -path "$root/var/cache/apt/*" ! -path "$root/var/lib/apt/*")
[ -z "$leftovers" ] || fail "left behind: $leftovers"
echo "deb install test: installed, monvirta-calc 10 = $converted, the desktop search's files in place, the manual pages render, purged cleanly"

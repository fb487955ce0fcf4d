#!/usr/bin/env bash
# Installs the Debian packages that Monvirta needs. Idempotent, and quiet when everything
# is already there.
#   install-deps.sh                       everything for building, running and testing every
#                                         program and the web page (the test and packaging
#                                         commands), with the web tests' npm packages
#   install-deps.sh --profile NAME...     only what the named uses need:
#     run      building and running the Linux program (scripts/run.sh); it changes nothing
#              else on the machine
#     BLOCK    any of the test command's blocks (scripts/blocks.sh lists them); only
#              windows and release set up wine and 32-bit programs
#     all      everything, as with no option
set -euo pipefail
source "$(dirname "$0")/blocks.sh"

usage() {
  local names
  printf -v names '%s|' run "${test_blocks[@]}" all
  echo "Usage: install-deps.sh [--profile ${names%|}...]" >&2
  exit 2
}
profiles=()
case "${1:-}" in
  "") profiles=(all) ;;
  --profile)
    shift
    profiles=("$@")
    [ ${#profiles[@]} -gt 0 ] || usage
    ;;
  *)
    echo "install-deps: unknown option $1" >&2
    usage
    ;;
esac
for profile in "${profiles[@]}"; do
  if [ "$profile" != run ] && [ "$profile" != all ] && ! is_test_block "$profile"; then
    echo "install-deps: unknown profile '$profile'" >&2
    usage
  fi
done
wants() {  # wants <profile...>: one of them, or all, was asked for
  local asked wanted
  for asked in "${profiles[@]}"; do
    [ "$asked" = all ] && return 0
    for wanted in "$@"; do [ "$asked" = "$wanted" ] && return 0; done
  done
  return 1
}

# Building the Linux program, its manual pages and its languages' catalogues (gettext's
# msgfmt and xgettext), and running it, also in a Wayland session without XWayland. Every
# profile builds with these.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-wayland
  scdoc gettext
)
# The test builds of the Linux and Windows presets, and the native monvirta-calc that the
# web block compares with.
wants linux web windows release && packages+=(googletest libbenchmark-dev locales
  # the exact conversion's reference: rational arithmetic
  libgmp-dev)
# the independent speller that amounts in words are read back from (libnumbertext's
# spellout with its Spanish, Catalan and Galician rules)
wants linux release && packages+=(libnumbertext-tools libnumbertext-data)
# X displays for the windowed tests, and the tools that drive them.
wants linux windows release && packages+=(xvfb xdotool xclip x11-utils imagemagick
  # a status-area host and a window manager for the end-to-end runs
  trayer openbox)
# the Linux program's tests: a desktop launcher for autostart, a status-notifier host on a
# private bus, a headless Wayland session with XWayland, the accessibility bus and a screen
# reader's view of it; and the benchmarks' timer
wants linux release && packages+=(libglib2.0-bin dbus-daemon python3-dbus python3-gi weston
  xwayland at-spi2-core python3-pyatspi hyperfine)
# the Windows builds and running them
wants windows release && packages+=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  binutils-mingw-w64 mingw-w64-tools wine64)
# fuzzing, with clang's libFuzzer
wants fuzz && packages+=(clang libclang-rt-14-dev)
# the web page: clang's WebAssembly libraries, binaryen's size optimiser, and the three
# browser engines its tests drive: Chromium, Firefox ESR, and WebKitGTK's MiniBrowser
# through its WebDriver; Node and npm run the web tests, any Node from 18 on, Debian 12's
# own included
if wants web release; then
  packages+=(clang wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32 binaryen chromium
    firefox-esr webkit2gtk-driver)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi
# release packaging: the Debian package and its checks, the Windows installers and archives
wants release && packages+=(dpkg-dev lintian desktop-file-utils debootstrap msitools wixl faketime zip)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Other apt users on the machine are waited for, not failed on.
apt_get() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 "$@"
}

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Spanish locale, and an English one (decimal point), for the tests and
# demonstrations that run under them.
if wants linux web windows release; then
  for generated_locale in es_ES en_GB; do
    if ! locale -a 2>/dev/null | grep -qi "^$generated_locale\\.utf-\\?8\$"; then
      "${sudo_cmd[@]}" sed -i "s/^# *\\($generated_locale.UTF-8 UTF-8\\)/\\1/" /etc/locale.gen
      grep -q "^$generated_locale.UTF-8 UTF-8" /etc/locale.gen ||
        echo "$generated_locale.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
      "${sudo_cmd[@]}" locale-gen >/dev/null
    fi
  done
fi

# The web tests' npm packages, exactly as package-lock.json pins them; again only when the
# lock file changed since the last install.
if wants web; then
  cd "$(dirname "$0")/.."
  lock_stamp=node_modules/.monvirta-lock.sha256
  lock_sum=$(sha256sum package-lock.json | cut -d' ' -f1)
  if [ "$(cat "$lock_stamp" 2>/dev/null)" != "$lock_sum" ]; then
    npm ci --no-audit --no-fund --loglevel=error >/dev/null
    echo "$lock_sum" >"$lock_stamp"
    echo "Installed the web tests' npm packages"
  fi
fi

# Only the Windows programs' tests run 32-bit programs.
wants windows release || exit 0

# 32-bit Windows programs: wine's 32-bit loader, run natively where the kernel can, else
# through qemu's user-mode emulator registered for 32-bit x86 programs. Bookworm's own
# qemu (7.2) mishandles MAP_FIXED_NOREPLACE and wine fails to map its shared user data;
# the backports one (10) works. The registration is lost at reboot and redone here.
wine32_loader=/usr/lib/wine/wine
qemu_i386=/opt/monvirta-qemu/qemu-i386
binfmt_dir=/proc/sys/fs/binfmt_misc
binfmt_entry=monvirta-qemu-i386

if ! installed wine32:i386; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
    echo "Added the i386 architecture to dpkg"
  fi
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends wine32:i386 >/dev/null
  echo "Installed wine32:i386"
fi

# Takes the one binary from the backports package, downloaded with a private source list
# and private apt state, so that the system's sources and package lists stay untouched.
fetch_qemu_i386() {
  local apt_dir
  apt_dir=$(mktemp -d "${TMPDIR:-/tmp}/monvirta-qemu.XXXXXX")
  # shellcheck disable=SC2064  # the directory is known now
  trap "${sudo_cmd[*]} rm -rf '$apt_dir'" EXIT
  chmod 755 "$apt_dir"
  mkdir -p "$apt_dir/deb" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-backports main" \
    >"$apt_dir/sources.list"
  # apt's download sandbox writes the package as its own user.
  ! id _apt >/dev/null 2>&1 || "${sudo_cmd[@]}" chown _apt "$apt_dir/deb"
  local private=(-qq -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=-
    -o "Dir::State=$apt_dir/state" -o Dir::State::Status=/dev/null -o "Dir::Cache=$apt_dir/cache")
  "${sudo_cmd[@]}" apt-get "${private[@]}" update
  (cd "$apt_dir/deb" && "${sudo_cmd[@]}" apt-get "${private[@]}" download qemu-user)
  dpkg-deb --fsys-tarfile "$apt_dir"/deb/qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >"$apt_dir/qemu-i386"
  "${sudo_cmd[@]}" install -D -m 755 "$apt_dir/qemu-i386" "$qemu_i386"
  echo "Installed $qemu_i386 (qemu $("$qemu_i386" --version | sed -n '1s/.*version //p'), from bookworm-backports)"
}

if [ -e "$binfmt_dir/$binfmt_entry" ] || ! "$wine32_loader" --version >/dev/null 2>&1; then
  [ -x "$qemu_i386" ] || fetch_qemu_i386
  if [ ! -e "$binfmt_dir/register" ]; then
    "${sudo_cmd[@]}" mount -t binfmt_misc binfmt_misc "$binfmt_dir"
    echo "Mounted binfmt_misc on $binfmt_dir"
  fi
  if [ ! -e "$binfmt_dir/$binfmt_entry" ]; then
    # 32-bit x86 ELF executables and shared objects (e_type 2 or 3, machine 3). F opens the
    # emulator now, so that it also serves programs started in other mount namespaces.
    magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$binfmt_entry:M::$magic:$mask:$qemu_i386:F" | "${sudo_cmd[@]}" tee "$binfmt_dir/register" >/dev/null
    echo "Registered $qemu_i386 for 32-bit x86 programs in binfmt_misc ($binfmt_dir/$binfmt_entry)"
  fi
fi
"$wine32_loader" --version >/dev/null 2>&1 || {
  echo "install-deps: 32-bit programs still do not run ($wine32_loader --version fails)" >&2
  exit 1
}

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Monvirta need.
# Idempotent, and quiet when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the Windows builds and running them
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64 mingw-w64-tools
  wine64 xvfb xdotool x11-utils imagemagick
  # the Linux program
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  # its tests: a status-area host for the end-to-end run, a desktop launcher for autostart
  trayer libglib2.0-bin
  # a status-notifier host on a private bus, and a headless Wayland session with XWayland
  dbus-daemon python3-dbus python3-gi weston xwayland qt6-wayland
  # tests, fuzzing and benchmarks
  googletest libbenchmark-dev clang libclang-rt-14-dev hyperfine locales
  # release packaging: manual pages, the Debian package and its checks, the Windows
  # installers and archives
  scdoc dpkg-dev lintian debootstrap msitools wixl faketime zip
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The Spanish locale, for the tests and demonstrations that run under it.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

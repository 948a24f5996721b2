#!/usr/bin/env bash
# Installs what building, playing and testing tanapiko needs on Debian 12,
# and only what is missing. Asks for sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-wayland libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libjpeg62-turbo-dev libheif-dev libpulse-dev
  fonts-ipafont-gothic fonts-wqy-microhei
  pulseaudio pulseaudio-utils
  xvfb xauth xdotool imagemagick openbox tint2 x11-utils x11-xserver-utils
  weston dbus-daemon at-spi2-core python3 python3-dbus
  dpkg-dev lintian desktop-file-utils appstream binutils-mingw-w64-x86-64
  clang libclang-rt-14-dev libbenchmark-dev libx11-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Quiet and quick when everything is already there. --packaging adds the tools of the Debian package
# (scripts/package.sh: the package build, lintian, the menu-entry and AppStream validators, the icon
# renderer of tools/art/make-icon.py); the README's two commands do without them.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core fonts-noto-core libfribidi-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libvorbis-dev
  xvfb imagemagick
  python3
  clang libclang-rt-14-dev
)
if [ "${1:-}" = --packaging ]; then
  PACKAGES+=(git dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

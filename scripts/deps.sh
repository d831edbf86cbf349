#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake git pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Tests only: the reference for the balance tables' correctly rounded powers.
  libmpfr-dev
  libopenal-dev
  libglfw3-dev libgl-dev libgl1-mesa-dev libgl1-mesa-dri libpng-dev xvfb xauth
  # Desktop text: fonts, shaping, bidi; the fonts cover Latin, Cyrillic, Arabic,
  # Devanagari, Chinese, Japanese and Hangul.
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev fontconfig
  fonts-dejavu-core fonts-lohit-deva fonts-wqy-microhei
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

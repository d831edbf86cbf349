#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those missing.
#   bash scripts/deps.sh --list         prints the package names instead, one per line (CI installs them)
#   bash scripts/deps.sh --web [--list] the same for the browser build's packages (scripts/web.sh)
set -euo pipefail
PACKAGES=(
  build-essential cmake git pkg-config clang-format
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # Tests only: the reference for the balance tables' correctly rounded powers.
  libmpfr-dev
  libopenal-dev
  libglfw3-dev libgl-dev libgl1-mesa-dev libgl1-mesa-dri libpng-dev xvfb xauth
  # The renderer's OpenGL ES build: its headers to check against, libGLESv2 to run its tests.
  libgles-dev
  # Desktop text: fonts, shaping, bidi, line breaking; the fonts cover Latin, Cyrillic,
  # Arabic, Devanagari, Chinese, Japanese and Hangul.
  libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev libfontconfig-dev fontconfig
  fonts-dejavu-core fonts-lohit-deva fonts-wqy-microhei
  # The 3D models: glTF binaries written and read through tinygltf.
  libtinygltf-dev
  # The fuzz targets (scripts/fuzz.sh): clang's libFuzzer and sanitizers, the symboliser for
  # their reports, and the JSON library tinygltf's code is compiled with there.
  clang-14 libclang-rt-14-dev llvm-14 nlohmann-json3-dev
)
# The browser build: Emscripten (with its node), terser to shorten the page's scripts'
# names, hb-subset to cut the fonts, dpkg-source to
# unpack Debian's sources of the text libraries, the fonts it cuts, tinygltf's header and the
# JSON library it uses (the 3D models are generated and read as on the desktop); for the tests in a
# browser, Chromium and npm (which installs playwright-core to drive it; a node from elsewhere
# brings its own npm, which Debian's would conflict with).
WEB_PACKAGES=(
  emscripten terser libharfbuzz-bin cmake make dpkg-dev xz-utils bzip2
  fonts-dejavu-core fonts-lohit-deva fonts-wqy-microhei libtinygltf-dev nlohmann-json3-dev
  chromium
)
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
if [ "${1:-}" = "--web" ]; then
  PACKAGES=("${WEB_PACKAGES[@]}")
  shift
fi
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${PACKAGES[@]}"
  exit 0
fi
# apt-get with its arguments, waiting up to $1 seconds in all while another apt holds a lock.
# DPkg::Lock::Timeout makes apt-get wait for dpkg's lock (it says so itself); the lock of the
# package lists, which `update` takes, it does not wait for, so that one is retried here.
apt_get_waiting() {
  local wait_s="$1" errors status said=""
  shift
  local deadline=$((SECONDS + wait_s))
  errors="$(mktemp)"
  while :; do
    status=0
    $SUDO env DEBIAN_FRONTEND=noninteractive \
      apt-get -o "DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0))" "$@" \
      2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q "Could not get lock" "$errors" && [ "$SECONDS" -lt "$deadline" ]; then
      if [ -z "$said" ]; then
        echo "Another apt is running (apt-get $1 cannot get its lock); waiting for it, up to ${wait_s} s."
        said=1
      fi
      sleep 2
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
  done
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # Another apt (a software update, a second terminal) may hold one of apt's locks: wait for
  # it rather than fail at once. APT_LOCK_TIMEOUT sets how long, in seconds.
  lock_wait="${APT_LOCK_TIMEOUT:-600}"
  if [[ ! "$lock_wait" =~ ^[0-9]+$ ]]; then
    echo "scripts/deps.sh: APT_LOCK_TIMEOUT must be a whole number of seconds, got '$lock_wait'" >&2
    exit 2
  fi
  apt_get_waiting "$lock_wait" update -q
  apt_get_waiting "$lock_wait" install -y -q --no-install-recommends "${missing[@]}"
fi

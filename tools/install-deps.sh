#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the project needs.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  liblua5.1-0-dev lua5.1 libtolua++5.1-dev
  lua-cjson-dev lua-zlib-dev lua-filesystem-dev lua-lpeg-dev lua-socket-dev
  rapidjson-dev librttr-dev
  libglfw3-dev libglew-dev libgl1-mesa-dri libx11-dev libxrandr-dev
  libxcursor1 libxinerama1 libxi6 libx11-xcb1
  libpng-dev libtinyxml2-dev zlib1g-dev libzip-dev libssl-dev
  zipcmp zipmerge ziptool
  libgtest-dev libgmock-dev libbenchmark-dev
  libqrencode-dev zbar-tools
  libcurl4-openssl-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg curl unzip
  xvfb xauth xfonts-base x11-utils imagemagick libxfixes-dev
  tiled
  clang-14 libclang-rt-14-dev libzbar-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

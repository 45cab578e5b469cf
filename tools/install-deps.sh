#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: packages already present
# are left as they are.
#   install-deps.sh         everything: building, running the demo, tests, benchmarks, fuzzing
#   install-deps.sh --run   only what building the program and running the demo need
set -euo pipefail

# Building the program, its tools and the demo project.
BUILD=(
  build-essential cmake pkg-config git
  liblua5.1-0-dev libtolua++5.1-dev
  lua-cjson-dev lua-zlib-dev lua-filesystem-dev lua-lpeg-dev lua-socket-dev
  rapidjson-dev librttr-dev
  libglfw3-dev libglew-dev libgl1-mesa-dri libx11-dev libxrandr-dev
  libxcursor1 libxinerama1 libxi6 libx11-xcb1
  libpng-dev libtinyxml2-dev zlib1g-dev libzip-dev libssl-dev
  zipcmp zipmerge ziptool
  libcurl4-openssl-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
)
# Running the demo without a display: a virtual X server, the window's lookup (xwininfo) and its
# screenshot (import).
RUN=(
  xvfb xauth xfonts-base x11-utils imagemagick
)
# The tests, benchmarks and fuzz targets with their oracles and reference tools.
TEST=(
  lua5.1 python3 libxfixes-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libqrencode-dev zbar-tools libzbar-dev
  ffmpeg curl unzip
  tiled
  clang-14 libclang-rt-14-dev
)

case "${1:-}" in
  "") PACKAGES=("${BUILD[@]}" "${RUN[@]}" "${TEST[@]}") ;;
  --run) PACKAGES=("${BUILD[@]}" "${RUN[@]}") ;;
  *) echo "usage: install-deps.sh [--run]" >&2; exit 2 ;;
esac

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

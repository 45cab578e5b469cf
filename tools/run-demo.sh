#!/usr/bin/env bash
# Installs what building and running need (install-deps.sh --run), builds, and opens the demo
# project (its scripts encrypted by the build) in the game window. Without a display it runs under
# a virtual X server, closes the game after a few seconds and leaves a screenshot in build/demo.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh --run
BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" -j"$(nproc)" --target stonewake sw_demo_project
PROGRAM="$BUILD_DIR/bin/stonewake"
PROJECT="$PWD/$BUILD_DIR/samples/demo"

if [ -n "${DISPLAY:-}" ]; then
  exec "$PROGRAM" "$PROJECT"
fi

SHOT="$PWD/build/demo.png"
mkdir -p "$(dirname "$SHOT")"
# The demo ends itself (writing its profiler report) two seconds after the screenshot.
STONEWAKE_DEMO_SECONDS=$(( ${DEMO_SECONDS:-5} + 2 ))
export PROGRAM PROJECT SHOT STONEWAKE_DEMO_SECONDS
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" bash -c '
  "$PROGRAM" "$PROJECT" & game=$!
  sleep "${DEMO_SECONDS:-5}"
  id=$(xwininfo -root -tree | awk "/\"Stonewake\"/ {print \$1; exit}")
  if [ -n "$id" ]; then import -window "$id" "$SHOT"; else import -window root "$SHOT"; fi
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
'
echo "screenshot: $SHOT"

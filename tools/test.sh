#!/usr/bin/env bash
# Builds the project (Debug, AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test
# under a virtual X server, then the tests of the code that runs on loading threads again under
# ThreadSanitizer, then a short bounded run of every fuzz target (tools/fuzz.sh; set SW_SKIP_FUZZ=1
# to leave it out). Exits non-zero when any test fails or a fuzz target finds a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build/asan}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DSTONEWAKE_SANITIZE="address;undefined"
cmake --build "$BUILD_DIR" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A configure that found no GoogleTest builds no tests: that must fail here, not pass empty.
CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j"$(nproc)" "$@")
if [ -n "${DISPLAY:-}" ] && [ -z "${SW_FORCE_XVFB:-}" ]; then
  "${CTEST[@]}"
else
  xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "${CTEST[@]}"
fi

# The file monitor and the file data hook run on the engine's loading threads: their tests again
# under ThreadSanitizer, in a build of their own (only what those tests need is built).
TSAN_BUILD_DIR=${TSAN_BUILD_DIR:-build/tsan}
cmake -S . -B "$TSAN_BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DSTONEWAKE_SANITIZE=thread
cmake --build "$TSAN_BUILD_DIR" -j"$(nproc)" --target apptools_monitor_tests lua_file_data_tests
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1} \
  ctest --test-dir "$TSAN_BUILD_DIR" --output-on-failure -R '^(apptools\.FileMonitorTest|lua\.FileData)'
if [ -z "${SW_SKIP_FUZZ:-}" ]; then
  env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS ./tools/fuzz.sh --runs 3000
fi

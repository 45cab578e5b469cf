#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang-14, AddressSanitizer + UndefinedBehaviorSanitizer)
# in build/fuzz and runs each one from its seed corpus, several at once.
#
#   tools/fuzz.sh                         a short bounded run of every target (what CI runs)
#   tools/fuzz.sh --seconds 600 --jobs 6  ten minutes per target, six at a time
#   tools/fuzz.sh --runs 100000 fuzz_xxtea fuzz_base64
#
# New inputs go to build/fuzz/corpus/<target>/ (kept between runs, never into the checked-in
# seeds); a crash leaves its input in build/fuzz/artifacts/<target>/ and fails the script.
# Ends with a line per target: executions, coverage (edges), features and corpus size.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build/fuzz}
RUNS=3000
SECONDS_EACH=""
JOBS=${FUZZ_JOBS:-4}
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift 2 ;;
    --seconds) SECONDS_EACH=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    *) TARGETS+=("$1"); shift ;;
  esac
done

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTONEWAKE_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS" --target fuzzers
if [ ${#TARGETS[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do TARGETS+=("$(basename "$f" .cpp)"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
LOGS="$BUILD_DIR/fuzz-logs"
mkdir -p "$LOGS"

run_one() {
  local target=$1 name=${1#fuzz_}
  local corpus="$BUILD_DIR/corpus/$target" artifacts="$BUILD_DIR/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts"
  local args=(-close_fd_mask=1 -timeout=25 -rss_limit_mb=2560 -print_final_stats=1 "-artifact_prefix=$artifacts")
  [ -f "tests/fuzz/$name.dict" ] && args+=("-dict=tests/fuzz/$name.dict")
  if [ -n "$SECONDS_EACH" ]; then args+=("-max_total_time=$SECONDS_EACH"); else args+=("-runs=$RUNS"); fi
  "$BUILD_DIR/fuzz/$target" "${args[@]}" "$corpus" "tests/fuzz/corpus/$name" >"$LOGS/$target.log" 2>&1
}

pids=()
failed=()
for target in "${TARGETS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  run_one "$target" &
  pids+=("$!:$target")
done
for entry in "${pids[@]}"; do
  wait "${entry%%:*}" || failed+=("${entry#*:}")
done

printf '%-24s %12s %8s %8s %8s\n' target executions edges features corpus
for target in "${TARGETS[@]}"; do
  log="$LOGS/$target.log"
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{print $2}')
  corpus=$(ls "$BUILD_DIR/corpus/$target" | wc -l)
  printf '%-24s %12s %8s %8s %8s\n' "$target" "${execs:--}" "${edges:--}" "${features:--}" "$corpus"
done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "fuzz: $target found a fault; its log ($LOGS/$target.log) ends:" >&2
    tail -40 "$LOGS/$target.log" >&2
  done
  exit 1
fi
echo "fuzz: every target ran without a finding"

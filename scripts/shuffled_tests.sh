#!/usr/bin/env bash
# Runs every test binary of a build once whole, in a shuffled order, so that
# a test that only passes in ctest's one-test-per-process runs (or only in
# one order) fails here. The binaries run side by side (each is one process
# with its tests in sequence, as ctest's processes run side by side); the
# seed of each run is printed by the binary ("Randomizing tests' orders with
# a seed of N"): rerun a failure with --gtest_shuffle --gtest_random_seed=N.
#   bash scripts/shuffled_tests.sh [default|asan]   (after scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
dir="build/$preset/tests"
[ -d "$dir" ] || { echo "shuffled_tests: build the '$preset' preset first"; exit 1; }
export ZEPHLY_RESOURCES="$PWD/resources"
if [ "$preset" = asan ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$SECONDS
names=()
for binary in "$dir"/*_tests; do
  [ -x "$binary" ] || continue
  name=$(basename "$binary")
  names+=("$name")
  # A binary that hangs fails too (a wait on wall-clock time is a defect).
  ( if timeout 2700 "$binary" --gtest_shuffle >"$logs/$name.log" 2>&1; then
      echo passed >"$logs/$name.status"
    else
      echo failed >"$logs/$name.status"
    fi ) &
done
wait
status=0
for name in "${names[@]}"; do
  if [ "$(cat "$logs/$name.status" 2>/dev/null)" = passed ]; then
    echo "shuffled_tests: $name passed ($(grep -o 'seed of [0-9]*' "$logs/$name.log" | head -1))"
  else
    echo "shuffled_tests: $name FAILED"
    grep -E 'seed of|\[  FAILED  \]|Failure|ERROR|runtime error' "$logs/$name.log" | head -40 || true
    tail -20 "$logs/$name.log"
    status=1
  fi
done
echo "shuffled_tests: $preset done in $((SECONDS - start)) s"
exit $status

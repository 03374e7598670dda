#!/usr/bin/env bash
# Runs every benchmark binary once, as briefly as it allows (a minimum time
# of 0: one iteration of each benchmark, or the minimum a benchmark sets for
# itself), so that a benchmark that no longer runs is seen at once. The
# figures of such a run mean nothing.
#   bash scripts/bench_smoke.sh   (after scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/default/bench
[ -d "$dir" ] || { echo "bench_smoke: build the default preset first"; exit 1; }
export ZEPHLY_RESOURCES="$PWD/resources"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
start=$SECONDS
for binary in "$dir"/*_bench; do
  [ -x "$binary" ] || continue
  name=$(basename "$binary")
  if timeout 600 "$binary" --benchmark_min_time=0 --benchmark_repetitions=1 >"$logs/$name.log" 2>&1; then
    echo "bench_smoke: $name ran"
  else
    echo "bench_smoke: $name FAILED"
    tail -20 "$logs/$name.log"
    status=1
  fi
done
echo "bench_smoke: done in $((SECONDS - start)) s"
exit $status

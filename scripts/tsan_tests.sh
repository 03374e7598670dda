#!/usr/bin/env bash
# Builds the layers whose tests cross threads under ThreadSanitizer and runs
# those tests: the worker pool, tasks and the worker switch, the frame loop's
# cross-thread posts, the signal bus, asset loads and their completions, the
# blueprint loader with its parallel reads, and downloads on workers. Any
# report fails the run.
#   bash scripts/tsan_tests.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "${JOBS:-$(nproc)}"
export ZEPHLY_RESOURCES="$PWD/resources"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp"
dir=build/tsan/tests
start=$SECONDS
status=0
run() {
  local binary=$1 filter=$2
  if "$dir/$binary" --gtest_filter="$filter" --gtest_brief=1; then
    echo "tsan_tests: $binary passed"
  else
    echo "tsan_tests: $binary FAILED"
    status=1
  fi
}
run platform_tests "WorkerPoolTest.*:ThreadSwitchTest.*:CompletionSourceTest.*:TaskTest.*:TaskTeardownTest.*:FrameLoopTest.*:SignalBusTest.*:AsyncOperationTest.*:AssetSystemTest.*:ResourcesTest.*:HttpClientTest.*"
run corbelin_tests "GameAssetsTest.*:BlueprintLoadTest.*:BlueprintArchiveModeTest.*:BlueprintHttpTest.*:TypeConverterCacheTest.*:CellConverterTest.*:GenericBlueprintReader*:LoadImageHelperTest.*"
echo "tsan_tests: done in $((SECONDS - start)) s"
exit $status

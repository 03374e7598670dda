// Cost of joining a shared load in the asset library.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "corbelin/asset_library/game_assets.h"
#include "platform/assets/texture.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace {

using platform::AsyncOperationHandle;
using platform::Texture;

// 10,000 requests for one key while it loads: exactly one load is made.
// Reported per request (items per second).
void BM_TenThousandConcurrentRequestsForOneKey(benchmark::State& state) {
  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  platform::SceneManager scenes(loop);
  platform::AssetSystem system(loop, scenes);
  system.RegisterAsset("Icon", std::make_shared<Texture>("Icon", 4, 4));
  constexpr int kRequests = 10'000;
  std::vector<AsyncOperationHandle<Texture>> handles;
  handles.reserve(kRequests);
  for (auto _ : state) {
    corbelin::GameAssets assets(system);
    handles.clear();
    for (int i = 0; i < kRequests; ++i) handles.push_back(assets.LoadAssetAsync<Texture>("Icon"));
    loop.Step(1.0 / 60);
    if (!handles.back().Succeeded()) state.SkipWithError("the load did not complete");
    state.PauseTiming();
    assets.ReleaseAsset("Icon");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRequests);
  state.counters["loads_per_round"] =
      benchmark::Counter(static_cast<double>(system.LoadCount("Icon")) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TenThousandConcurrentRequestsForOneKey)->Unit(benchmark::kMicrosecond);

// A request for a key already loaded (the common case for audio clips).
void BM_RequestForALoadedKey(benchmark::State& state) {
  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  platform::SceneManager scenes(loop);
  platform::AssetSystem system(loop, scenes);
  system.RegisterAsset("Icon", std::make_shared<Texture>("Icon", 4, 4));
  corbelin::GameAssets assets(system);
  (void)assets.ForceLoadAsset<Texture>("Icon");
  for (auto _ : state) benchmark::DoNotOptimize(assets.LoadAssetAsync<Texture>("Icon"));
}
BENCHMARK(BM_RequestForALoadedKey);

}  // namespace

BENCHMARK_MAIN();

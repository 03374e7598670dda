// Spawn and recycle from a warm pool (goal: under 1 us per pair).

#include <benchmark/benchmark.h>

#include <memory>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/object_pool/object_pool_manager.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace {

void BM_SpawnAndRecycleFromAWarmPool(benchmark::State& state) {
  platform::FrameLoop loop(std::make_shared<platform::ManualClock>());
  platform::SceneManager scenes(loop);
  platform::AssetSystem system(loop, scenes);
  corbelin::ObjectPoolManager manager(std::make_shared<corbelin::GameAssets>(system));
  platform::GameObject& prefab = platform::GameObject::CreateTemplate("Coin");
  platform::GameObject& parent = platform::GameObject::Create("Parent");
  // The pool is created before the loop, so its setup is not timed. Each copy is recycled before
  // the next spawn, so no more than one is out at a time.
  manager.CreatePool(&prefab, 4);
  for (auto _ : state) {
    platform::GameObject* copy = manager.Spawn(&prefab, &parent.GetTransform());
    manager.Recycle(copy);
  }
  // One item is a spawn together with its recycle, so the reported rate counts pairs, not single
  // calls.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpawnAndRecycleFromAWarmPool);

}  // namespace

BENCHMARK_MAIN();

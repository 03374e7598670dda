// An idle frame of a scene full of components: the walk's cost should follow
// the components that have frame hooks, not all of them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60;

class Inert : public Cloneable<Inert> {};

class Ticker : public Cloneable<Ticker> {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// 2,000 components on 1,000 objects (each a Transform plus one component);
// range(0) of the added components override Update, the rest no hook at all.
void BM_IdleFrameOf2000Components(benchmark::State& state) {
  auto clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  const int updating = static_cast<int>(state.range(0));
  for (int i = 0; i < 1000; ++i) {
    GameObject& object = GameObject::Create("item");
    if (i < updating) {
      object.AddComponent<Ticker>();
    } else {
      object.AddComponent<Inert>();
    }
  }
  for (int i = 0; i < 10; ++i) loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  state.SetLabel(std::to_string(updating) + " with Update");
}
BENCHMARK(BM_IdleFrameOf2000Components)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

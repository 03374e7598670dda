// Pointer routing through a populated canvas, and stepping many tweens.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/tweens/tween_manager.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace platform;

struct World {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  TweenManager tweens{loop};
};

RectTransform& MakeRect(Transform& parent, float x, float y, float w, float h) {
  GameObject& object = GameObject::Create<RectTransform>("widget");
  auto& rect = static_cast<RectTransform&>(object.GetTransform());
  rect.SetParent(&parent, false);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({w, h});
  rect.SetAnchoredPosition({x, y});
  return rect;
}

// A canvas of the click test's size, 1000 x 2000 units on as many pixels.
Canvas& MakeCanvas(const char* name) {
  GameObject& canvasObject = GameObject::Create<RectTransform>(name);
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1000, 2000});
  canvas.SetScreenSize({1000, 2000});
  return canvas;
}

// The button the clicks land on (the last one of the full canvas).
void MakeTargetButton(Transform& parent, int* clicks) {
  RectTransform& cell = MakeRect(parent, 800.0F, 1900.0F, 180, 80);
  cell.GetGameObject().AddComponent<Image>();
  cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([clicks] { ++*clicks; });
  MakeRect(cell, 10, 10, 100, 30).GetGameObject().AddComponent<Image>();
}

// 200 widgets: 20 rows of 5 buttons with an image, a label-sized child
// image each, over a full-screen background. Clicks land on the last button.
// The floor, measured in the same run before the canvas is filled: the same
// click and frame with that button alone on its canvas. Counters: floor_us
// and x_floor (the click over the floor).
void BM_ClickThroughCanvasOf200Widgets(benchmark::State& state) {
  World world;
  EventSystem& events = GameObject::Create("events").AddComponent<EventSystem>();
  int clicks = 0;

  Canvas& lone = MakeCanvas("lone");
  MakeTargetButton(lone.GetTransform(), &clicks);
  constexpr int kFloorClicks = 2000;
  const auto floorStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kFloorClicks; ++i) {
    events.InjectClick(850, 1950);
    world.loop.Step(1.0 / 60);
  }
  const double floor =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - floorStart).count() / kFloorClicks;
  if (clicks != kFloorClicks) state.SkipWithError("clicks on the lone button were lost");
  lone.GetGameObject().SetActive(false);
  clicks = 0;

  Canvas& canvas = MakeCanvas("canvas");
  MakeRect(canvas.GetTransform(), 0, 0, 1000, 2000).GetGameObject().AddComponent<Image>();
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 5; ++col) {
      if (row == 19 && col == 4) {
        MakeTargetButton(canvas.GetTransform(), &clicks);
        continue;
      }
      RectTransform& cell = MakeRect(canvas.GetTransform(), col * 200.0F, row * 100.0F, 180, 80);
      cell.GetGameObject().AddComponent<Image>();
      cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([] {});
      MakeRect(cell, 10, 10, 100, 30).GetGameObject().AddComponent<Image>();
    }
  }
  double spent = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    events.InjectClick(850, 1950);
    world.loop.Step(1.0 / 60);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("clicks were lost");
  state.counters["floor_us"] = floor * 1e6;
  state.counters["x_floor"] = spent / static_cast<double>(state.iterations()) / floor;
}
BENCHMARK(BM_ClickThroughCanvasOf200Widgets);

void BM_Step1000Tweens(benchmark::State& state) {
  World world;
  GameObject& root = GameObject::Create("root");
  for (int i = 0; i < 1000; ++i) {
    GameObject& object = GameObject::Create("t");
    object.GetTransform().SetParent(&root.GetTransform());
    Tween tween = i % 2 == 0 ? TweenScale(object.GetTransform(), 2.0F, 1.0)
                             : TweenLocalMove(object.GetTransform(), {1, 2, 3}, 1.0);
    tween.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
  }
  for (auto _ : state) world.loop.Step(1.0 / 60);
  if (world.tweens.ActiveCount() != 1000) state.SkipWithError("tweens ended early");
}
BENCHMARK(BM_Step1000Tweens);

}  // namespace

BENCHMARK_MAIN();

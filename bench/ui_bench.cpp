// Pointer routing through a populated canvas, and stepping many tweens.

#include <benchmark/benchmark.h>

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

// 200 widgets: 20 rows of 10 buttons with an image, a label-sized child
// image each, over a full-screen background. Clicks land on the last button.
void BM_ClickThroughCanvasOf200Widgets(benchmark::State& state) {
  World world;
  EventSystem& events = GameObject::Create("events").AddComponent<EventSystem>();
  GameObject& canvasObject = GameObject::Create<RectTransform>("canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1000, 2000});
  canvas.SetScreenSize({1000, 2000});
  MakeRect(canvas.GetTransform(), 0, 0, 1000, 2000).GetGameObject().AddComponent<Image>();
  int clicks = 0;
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 5; ++col) {
      RectTransform& cell = MakeRect(canvas.GetTransform(), col * 200.0F, row * 100.0F, 180, 80);
      cell.GetGameObject().AddComponent<Image>();
      cell.GetGameObject().AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
      MakeRect(cell, 10, 10, 100, 30).GetGameObject().AddComponent<Image>();
    }
  }
  for (auto _ : state) {
    events.InjectClick(850, 1950);
    world.loop.Step(1.0 / 60);
  }
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("clicks were lost");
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

#pragma once
// A stepped loop with a scene manager, a tween manager and an event system,
// plus helpers that build a UI tree on a 1000 x 1000 canvas (one reference
// unit per pixel).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/tweens/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::testing {

struct UiFixture {
  UiFixture() {
    LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
    events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
  }
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  TweenManager tweens{loop};
  EventSystem* events = nullptr;

  void Frame(double dt = 1.0 / 64) { loop.Step(dt); }

  // A root canvas covering a 1000 x 1000 screen.
  static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = GameObject::Create<RectTransform>(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1000.0F, 1000.0F});
    canvas.SetScreenSize({1000.0F, 1000.0F});
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A rectangle with its lower-left corner at (x, y) of the parent's lower-left
  // corner, w x h in size.
  static RectTransform& MakeRect(const std::string& name, Transform& parent, float x, float y,
                                 float w, float h) {
    GameObject& object = GameObject::Create<RectTransform>(name);
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({0.0F, 0.0F});
    rect.SetPivot({0.0F, 0.0F});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
    return rect;
  }
  // The same with an Image on it (a hit target).
  static Image& MakeImage(const std::string& name, Transform& parent, float x, float y, float w,
                          float h) {
    return MakeRect(name, parent, x, y, w, h).GetGameObject().AddComponent<Image>();
  }
};

}  // namespace platform::testing

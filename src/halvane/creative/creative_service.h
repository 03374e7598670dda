#pragma once
// The creative (video-recording) mode's switch: once enabled, a triple tap
// (a third finger down, once per frame) or a triple click (three clicks, each within 0.25 s of the
// one before) flips whether the UI is shown and raises OnTripleTap; the UI
// event system is switched on again each time. CreativeAttribute marks
// classes and fields the creative mode hides. Nothing binds the service in
// the game; a build that records creatives does.

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/ui/event_system.h"

namespace halvane {

struct CreativeAttribute {
  bool HideOnCreative = true;
};

class CreativeService : public platform::ITickable {
 public:
  using Inject = platform::Inject<platform::EventSystem>;
  using Interfaces = platform::Contracts<platform::ITickable>;

  explicit CreativeService(std::shared_ptr<platform::EventSystem> eventSystem) : eventSystem_(std::move(eventSystem)) {}

  bool IsShowUI = true;
  bool EnableTripleTap = false;
  // Raised on every detected triple tap.
  std::vector<std::function<void()>> OnTripleTap;

  void DisableTripleTap() { EnableTripleTap = false; }
  void Tick() override;

 private:
  void Flip();

  std::shared_ptr<platform::EventSystem> eventSystem_;
  int touchCount_ = 0;
  float touchTime_ = 0.25F;
  float counter_ = 0.0F;
};

}  // namespace halvane

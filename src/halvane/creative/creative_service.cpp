#include "halvane/creative/creative_service.h"

#include "platform/input/input.h"
#include "platform/loop/frame_loop.h"

namespace halvane {

void CreativeService::Flip() {
  IsShowUI = !IsShowUI;
  const std::vector<std::function<void()>> handlers = OnTripleTap;
  for (const auto& handler : handlers)
    if (handler) handler();
  if (eventSystem_) eventSystem_->SetEnabled(true);
}

void CreativeService::Tick() {
  if (!EnableTripleTap) return;
  // Three fingers down, one of them new this frame: one triple tap, also
  // when all three landed in the same frame.
  const int touches = platform::Input::TouchCount();
  bool began = false;
  for (int i = 0; i < touches; ++i) began = began || platform::Input::GetTouch(i).phase == platform::TouchPhase::Began;
  if (touches == 3 && began) Flip();
  if (counter_ > 0.0F) {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    counter_ -= loop ? static_cast<float>(loop->Time().unscaledDeltaTime) : 0.0F;
  } else {
    touchCount_ = 0;
  }
  if (platform::Input::GetMouseButtonDown(0)) {
    counter_ = touchTime_;
    ++touchCount_;
    if (touchCount_ == 3) Flip();
  }
}

}  // namespace halvane

/*
 * Types a line by growing a string letter by letter and setting the whole string on the text each
 * time, with a wait after every letter and a last wait for the hold. The object may be destroyed
 * during a wait, so the coroutine reaches its members only after checking a reference to itself.
 */
#include "pellucor/main/systems/dialog/dialog_animator.h"

#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"
#include "pellucor/main/gameplay/cut_scene/content_references.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

void DialogAnimator::Awake() { dialogText_ = GetComponent<platform::Text>(); }

platform::Task<> DialogAnimator::ShowDialog(std::string message, float pausePerLetter, float disableTime) {
  const platform::ObjectRef<DialogAnimator> self(this);
  delayAppearText_.clear();
  delayDisableDialog_ = platform::CancellationTokenSource();
  std::string shown;
  // Each letter is due at its own time from the start, so the waits of a
  // long line do not add up frame by frame.
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const auto now = [loop] { return loop ? loop->Time().time : 0.0; };
  const double start = now();
  int letters = 0;
  // Letter by letter, a UTF-8 sequence counting as one letter.
  for (std::size_t at = 0; at < message.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(message[at]);
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE3 three, 0xF0 four, and anything
    // below 0xC0 is taken alone. Cutting through a sequence would show broken text.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    if (!self) co_return;
    delayAppearText_.emplace_back();
    shown.append(message, at, length);
    at += length;
    if (platform::Text* text = dialogText_.Get()) text->SetText(shown);
    ++letters;
    // Starting at 10 with a pause of 0.05, the third letter's wait aims at 10.15; if the clock
    // already reads 10.12, it lasts 0.03.
    const double untilNext = start + letters * static_cast<double>(pausePerLetter) - now();
    co_await platform::Delay(untilNext, platform::TimeKind::Scaled);
  }
  const double untilClosed = start + letters * static_cast<double>(pausePerLetter) + disableTime - now();
  co_await platform::Delay(untilClosed, platform::TimeKind::Scaled);
  if (DialogAnimator* alive = self.Get()) alive->DisposeToken();
}

void DialogAnimator::DisposeToken() {
  delayAppearText_.clear();
  delayDisableDialog_ = platform::CancellationTokenSource();
}

void DialogView::Awake() {
  dialogAnimator = RebindInContent(dialogAnimator, *this);
  // Used when rebinding leaves no animator.
  if (!dialogAnimator) dialogAnimator = GetGameObject().GetComponentInChildren<pellucor::DialogAnimator>();
}

}  // namespace pellucor

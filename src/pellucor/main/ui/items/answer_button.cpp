/*
 * Runs one answer's taps and sprites. Awake finds the button and its image and subscribes to the
 * tap, BindData opens the answer to touches, and Show closes it and reveals the result.
 */
#include "pellucor/main/ui/items/answer_button.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

// The found image and the tap callback are not copied; the source object is remembered so that
// Awake can aim the button reference at the copy's own child.
AnswerButton::AnswerButton(const AnswerButton& other)
    : Cloneable(other),
      button(other.button),
      correctSprite(other.correctSprite),
      incorrectSprite(other.incorrectSprite),
      isCorrectAnswer(other.isCorrectAnswer),
      copiedFrom_(&other.GetGameObject()) {}

void AnswerButton::Awake() {
  button = corbelin::ReaimFromSource(button, copiedFrom_.Get(), GetGameObject());
  if (!button) button = GetComponent<platform::Button>();
  if (platform::Button* target = button.Get()) {
    image = target->GetGameObject().GetComponentInChildren<platform::Image>(true);
    clicked_ = target->OnClick().Subscribe([this] {
      if (onClick_) onClick_();
    });
  }
}

void AnswerButton::BindData(bool isCorrect) {
  isCorrectAnswer = isCorrect;
  if (platform::Image* shown = image.Get()) {
    shown->SetRaycastTarget(true);
    // Right and wrong answers start with the same sprite, so nothing gives the result away before
    // Show.
    shown->SetSprite(correctSprite);
  }
  if (platform::Button* target = button.Get()) platform::KillTweens(target->GetTransform());
}

platform::Task<> AnswerButton::Show() {
  platform::Image* shown = image.Get();
  if (shown) shown->SetRaycastTarget(false);
  if (!isCorrectAnswer) {
    if (shown) shown->SetSprite(incorrectSprite);
    co_return;
  }
  if (shown) shown->SetSprite(correctSprite);
  co_await platform::Delay(ShowDuration);
}

}  // namespace pellucor

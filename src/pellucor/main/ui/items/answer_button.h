#pragma once
// One answer of a question popup. BindData makes it answerable; Show reveals
// it: a right answer shows its sprite for ShowDuration seconds of game time,
// a wrong one shows the wrong-answer sprite at once. A revealed answer takes
// no more touches until it is bound again.

#include <functional>
#include <memory>

#include "platform/assets/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace pellucor {

class AnswerButton : public platform::Cloneable<AnswerButton, platform::Behaviour> {
 public:
  static constexpr double ShowDuration = 1.0;

  AnswerButton() = default;
  AnswerButton(const AnswerButton& other);

  // Set in the editor.
  platform::ObjectRef<platform::Button> button;
  std::shared_ptr<const platform::Sprite> correctSprite;
  std::shared_ptr<const platform::Sprite> incorrectSprite;
  // The image of the button (found when the answer is created).
  platform::ObjectRef<platform::Image> image;
  bool isCorrectAnswer = false;

  // Run by a tap, when set.
  std::function<void()>& OnClick() { return onClick_; }
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

  void BindData(bool isCorrect);
  platform::Task<> Show();

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::function<void()> onClick_;
  platform::Subscription clicked_;
};

}  // namespace pellucor

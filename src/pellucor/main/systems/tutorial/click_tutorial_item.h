#pragma once
// Gives a scene object its own tap hint: the hand swings between two marks
// set in the editor. It finds the tutorial system through the current scene
// container when it is first created (and, while that has none yet, on the
// frames after); show and hide wait for that and return at once.

#include <memory>

#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/completion_source.h"

namespace pellucor {

class ClickTutorialItem : public platform::Cloneable<ClickTutorialItem, platform::Behaviour> {
 public:
  // Seconds of one stroke of the hand.
  static constexpr float TutorialDuration = 0.5F;

  ClickTutorialItem() = default;
  ClickTutorialItem(const ClickTutorialItem& other);

  // Set in the editor.
  platform::ObjectRef<platform::Transform> virtualHand;
  platform::ObjectRef<platform::Transform> startTransform;
  platform::ObjectRef<platform::Transform> endTransform;

  void ShowTutorial();
  void HideTutorial();

  bool IsInjected() const { return isInjected_->GetTask().IsDone(); }

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::weak_ptr<TutorialSystem> tutorialSystem_;
  std::shared_ptr<platform::CompletionSource<bool>> isInjected_ = std::make_shared<platform::CompletionSource<bool>>();
};

}  // namespace pellucor

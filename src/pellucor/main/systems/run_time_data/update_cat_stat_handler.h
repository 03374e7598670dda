#pragma once
// Remembers that the cat has just grown older or received life points, so
// that the next screen showing the cat plays the matching flying icons once:
// the age icon while the age flag is set (clearing it), the heaven icons
// after a Good or Hybrid ending and the hell icons after a Bad or Hybrid
// one while the life-stat flag is set (the life-stat header clears that
// flag itself). Nothing of it is stored. Bound in the main scene's container.

#include <memory>
#include <string_view>

#include "halvane/services/halvane_flying_animation_controller.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "platform/di/inject.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

class UpdateCatStatHandler {
 public:
  using Inject = platform::Inject<halvane::HalvaneFlyingAnimationController>;

  // The asset keys of the flying items.
  static constexpr std::string_view HeavenLifeStatItem = "HeavenLifeStatItemVfx";
  static constexpr std::string_view HellLifeStatItem = "HellLifeStatItemVfx";
  static constexpr std::string_view AgeTextItem = "AgeTextItemVfx";

  explicit UpdateCatStatHandler(std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController);

  bool CanUpdateCatAge() const { return canUpdateCatAge; }
  void SetCanUpdateCatAge(bool isCompleted) { canUpdateCatAge = isCompleted; }
  void SetCanUpdateTovrelleStat(bool isCompleted) { canUpdateTovrelleStat = isCompleted; }
  void SetLastCutSceneOption(CutSceneOption cutSceneOption) { lastCutSceneOption = cutSceneOption; }

  // Each completes when its icons have flown, at once when there is nothing
  // to show.
  platform::Task<> ShowHeavenLifeStatFlyingAnimation(platform::ObjectRef<platform::RectTransform> startPoint);
  platform::Task<> ShowHellLifeStatFlyingAnimation(platform::ObjectRef<platform::RectTransform> startPoint);
  platform::Task<> ShowAgeFlyingAnimation(platform::ObjectRef<platform::RectTransform> startPoint);

  bool canUpdateCatAge = false;
  bool canUpdateTovrelleStat = false;
  CutSceneOption lastCutSceneOption = CutSceneOption::Good;

 private:
  std::shared_ptr<halvane::HalvaneFlyingAnimationController> flyingAnimationController_;
};

}  // namespace pellucor

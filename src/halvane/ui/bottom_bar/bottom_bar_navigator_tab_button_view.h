#pragma once
// One tab of the bottom navigator bar: a button with an icon and a name.
// The active tab lifts and grows its icon and shows its name.

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/tweens/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace halvane {

class BottomBarNavigatorTabButtonView
    : public platform::Cloneable<BottomBarNavigatorTabButtonView, platform::Behaviour> {
 public:
  static constexpr double kTweenSeconds = 0.3;
  static constexpr float kActiveIconY = -30.0F;
  static constexpr float kInactiveIconY = -100.0F;
  static constexpr float kActiveIconScale = 1.3F;

  BottomBarNavigatorTabButtonView() = default;
  BottomBarNavigatorTabButtonView(const BottomBarNavigatorTabButtonView& other);

  // Set on the asset.
  platform::ObjectRef<platform::Button> Button;
  platform::ObjectRef<platform::Text> TabName;
  platform::ObjectRef<platform::Image> TabIcon;
  bool isActive = false;

  // Inactive, with the name hidden at once.
  void Init();
  // Tweens the icon and the name to the state (0.3 s of real time); nothing
  // when the state is unchanged.
  void SetActive(bool active);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace halvane

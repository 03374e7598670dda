#pragma once
// One life-point bar of the cat's header (heaven or hell): a slider that
// moves to the cat's ratio of points, or, once the ratio reaches the top,
// the button that claims the ending in the slider's place.

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace pellucor {

class TovrellePointItemView : public platform::Cloneable<TovrellePointItemView, platform::Behaviour> {
 public:
  // How long the bar takes to move to a new ratio.
  static constexpr double kMoveSeconds = 0.5;

  TovrellePointItemView() = default;
  TovrellePointItemView(const TovrellePointItemView& other);

  // Set in the editor.
  platform::ObjectRef<platform::Slider> lifePointSlider;
  platform::ObjectRef<platform::Button> claimEndingButton;

  platform::Button* ClaimEndingButton() const { return claimEndingButton.Get(); }

  // At the slider's maximum (within the float epsilon) the button replaces
  // the slider; below it the slider shows and moves from its value to
  // `value`, linearly.
  void ShowLifeValue(float value);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor

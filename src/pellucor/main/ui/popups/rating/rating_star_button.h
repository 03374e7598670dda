#pragma once
// One star of the rating popup: tapping it reports its score; lit, it
// shows its active picture.

#include <functional>
#include <vector>

#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace pellucor {

class RatingStarButton : public platform::Cloneable<RatingStarButton> {
 public:
  RatingStarButton() = default;
  RatingStarButton(const RatingStarButton& other);

  // Set on the template; the button on the star's own object when unset.
  platform::ObjectRef<platform::Button> button;
  platform::ObjectRef<platform::GameObject> activeStar;

  int RatingScore = 0;
  // Called with RatingScore at each tap.
  std::vector<std::function<void(int)>> ClickButton;

  virtual void OnClickButton();
  void SetActiveStar(bool isActive);

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::Subscription clicked_;
};

}  // namespace pellucor

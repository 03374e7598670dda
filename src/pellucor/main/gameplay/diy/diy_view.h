#pragma once
// The DIY kitchen of the main scene: the spoon, the bowl's liquid, the two
// virtual cameras (the bowl close up and the cat close up) and the anchor
// points of pouring: where a picked ingredient appears and goes back to,
// and the left and right limits of pouring. Each time it is switched on
// the bowl is empty.
//
// Bound in the main scene's container from the component found in the
// scene (inactive objects included).

#include "pellucor/main/gameplay/diy/liquid_controller.h"
#include "pellucor/main/gameplay/diy/spoon_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/virtual_camera.h"

namespace pellucor {

class DIYView : public platform::Cloneable<DIYView> {
 public:
  DIYView() = default;
  DIYView(const DIYView& other) = default;

  // [SECTION] Scene settings
  platform::ObjectRef<SpoonView> spoonView;
  platform::ObjectRef<LiquidController> liquidController;
  platform::ObjectRef<platform::VirtualCamera> diyCamera;
  platform::ObjectRef<platform::VirtualCamera> catCloserCamera;
  platform::ObjectRef<platform::Transform> startIngredientPosition;
  platform::ObjectRef<platform::Transform> leftPosition;
  platform::ObjectRef<platform::Transform> rightPosition;

  SpoonView* GetSpoonView() const { return spoonView.Get(); }
  LiquidController* GetLiquidController() const { return liquidController.Get(); }
  platform::Transform* StartIngredientPosition() const { return startIngredientPosition.Get(); }
  platform::Transform* LeftPosition() const { return leftPosition.Get(); }
  platform::Transform* RightPosition() const { return rightPosition.Get(); }

  // Each camera's object on or off by its flag; the live one gives the view.
  void ActiveCamera(bool diyCameraActive, bool catCloserCameraActive);

 protected:
  void OnEnable() override;
};

}  // namespace pellucor

/*
 * Switches the kitchen's cameras and empties its bowl, skipping references that are not set.
 */
#include "pellucor/main/gameplay/diy/diy_view.h"

namespace pellucor {

void DIYView::ActiveCamera(bool diyCameraActive, bool catCloserCameraActive) {
  if (platform::VirtualCamera* bowl = diyCamera.Get()) bowl->GetGameObject().SetActive(diyCameraActive);
  if (platform::VirtualCamera* cat = catCloserCamera.Get()) cat->GetGameObject().SetActive(catCloserCameraActive);
}

void DIYView::OnEnable() {
  // Zero is also below Buoyancy's 0.2 minimum, so pieces do not float until the bowl fills again.
  if (LiquidController* liquid = liquidController.Get()) liquid->SetFillAmount(0.0F);
}

}  // namespace pellucor

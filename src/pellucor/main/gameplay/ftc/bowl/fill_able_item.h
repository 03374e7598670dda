#pragma once
// A marker that shows how full something is: `fill` is put on the line
// from `startFill` to `endFill`, FillPercent of the way along (0 at the
// start). The start is read anew at each Fill, so the marker follows a
// moving start.

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace pellucor {

class FillAbleItem : public platform::Cloneable<FillAbleItem> {
 public:
  FillAbleItem() = default;
  FillAbleItem(const FillAbleItem&) = default;

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> startFill;
  platform::ObjectRef<platform::Transform> endFill;
  platform::ObjectRef<platform::Transform> fill;

  // [SECTION] Run time
  float distanceFill = 0.0F;
  glm::vec3 directionFill{0.0F};
  float FillPercent = 0.0F;

  void SetFillAmount(float percent) {
    FillPercent = percent;
    Fill();
  }
  void Fill();

 protected:
  void Awake() override;
};

}  // namespace pellucor

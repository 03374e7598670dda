/*
 * Places a marker between two points from a direction and a length measured once on waking, so a
 * later move of the end point alone has no effect.
 */
#include "pellucor/main/gameplay/ftc/bowl/fill_able_item.h"

#include <glm/geometric.hpp>

namespace pellucor {

namespace {
// Below this distance the direction becomes zero, which avoids dividing by zero.
constexpr float kMinDistance = 1e-5F;
}  // namespace

void FillAbleItem::Awake() {
  const platform::Transform* start = startFill.Get();
  const platform::Transform* end = endFill.Get();
  if (start && end) {
    distanceFill = glm::distance(start->Position(), end->Position());
    directionFill =
        distanceFill > kMinDistance ? (end->Position() - start->Position()) / distanceFill : glm::vec3(0.0F);
  }
  FillPercent = 0.0F;
  Fill();
}

void FillAbleItem::Fill() {
  const platform::Transform* start = startFill.Get();
  platform::Transform* marker = fill.Get();
  if (!start || !marker) return;
  // With a length of 4, a percent of 0.25 puts the marker 1 unit from the start.
  marker->SetPosition(start->Position() + directionFill * distanceFill * FillPercent);
}

}  // namespace pellucor

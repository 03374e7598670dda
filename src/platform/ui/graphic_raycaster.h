#pragma once
// Marks a canvas whose graphics take pointer hits. The event system already
// searches every awake canvas, so the marker carries no state; code that
// lifts an element above others adds it beside the canvas it adds, as on
// engines where a canvas without one is never hit.

#include "platform/scene/component.h"

namespace platform {

class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster&) = default;
};

}  // namespace platform

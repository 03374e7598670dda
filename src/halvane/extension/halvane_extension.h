#pragma once
// The template's small helpers around the user interface: random points in
// boxes and the readable rotation of an object. Pure functions of their
// arguments (and of the engine's random source).

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/bounds.h"
#include "platform/scene/transform.h"

namespace halvane {

// An axis-aligned box: its centre and its full size on each axis.
using Bounds = platform::Bounds;

class HalvaneExtension {
 public:
  // True for a missing or empty string.
  static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

  // Each coordinate uniform between centre - size/2 and centre + size/2
  // (bounds included).
  static glm::vec3 RandomPointInBounds(const Bounds& bounds);
  // The same for x and y only.
  static glm::vec2 Random2DPointInBounds(const Bounds& bounds);

  // The object's rotation as signed angles in degrees, as an inspector shows
  // them: from the Euler angles (x, y, z in 0 to 360; z applied first, then
  // x, then y), Y and Z above 180 become negative; upright (up . world up
  // >= 0) an X of 270 to 360 becomes X - 360; upside down an X of 0 to 90 or
  // 270 to 360 becomes 180 - X.
  static glm::vec3 GetRealRotationFromInSpector(const platform::Transform& transform);
  // The Euler angles (degrees, each in [0, 360)) of a rotation, in the
  // order above; x lies in [0, 90] or [270, 360).
  static glm::vec3 EulerAngles(const glm::quat& rotation);
};

}  // namespace halvane

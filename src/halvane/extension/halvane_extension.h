#pragma once
// The template's small helpers around the user interface: random points in
// boxes and rectangles, a world position placed on a UI layer, and the
// readable rotation of an object. Pure functions of their arguments, the
// engine's cameras and random source, except for one cached canvas size.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/bounds.h"
#include "platform/scene/transform.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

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

  // A random point of the rectangle, in its local coordinates: its lower
  // left and upper right world corners taken to screen points through
  // `uiCamera` (null: a canvas drawn straight over the screen), a screen
  // point drawn uniformly between them, and that point brought back into
  // the rectangle through `uiCamera` (the origin when the rectangle is seen
  // edge-on).
  static glm::vec2 GetRandomPointInRectTransform(const platform::RectTransform& rect,
                                                 const platform::Camera* uiCamera);

  // Where `worldPosition`, as the scene's main camera shows it, goes on the
  // UI layer `rootUIShow` drawn by `uiCamera`: the UI camera takes the main
  // camera's orthographic size, the position is brought into rootUIShow's
  // local space through the UI camera, and the two cameras' x/y offset is
  // added in canvas units (canvasSize / 10 per world unit); z is 0. Without
  // a main camera (logged) the UI camera stands for it.
  static glm::vec3 GetUIPositionFromWorldPosition(const platform::RectTransform& rootUIShow,
                                                  platform::Camera& uiCamera, const glm::vec3& worldPosition);
  // The reference resolution of the canvas on or above rootUIShow, read by
  // the first GetUIPositionFromWorldPosition and kept for the run; zero
  // until then (setting it back to zero makes the next call read it again).
  static inline glm::vec2 canvasSize{0.0F, 0.0F};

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

#pragma once
// Conversions between screen pixels and UI rectangles. `camera` is the camera
// that draws the canvas; null stands for a canvas drawn straight over the
// screen, whose world x/y are screen pixels.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace platform {

class Camera;
class RectTransform;
struct Ray;

namespace rect_transform_utility {

// The screen point (pixels) of a world point.
glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
// The ray through a screen point: the camera's ray, or straight into the
// screen (+z) from z = -100 without a camera.
Ray ScreenPointToRay(const Camera* camera, const glm::vec2& screen);
// Where the ray through `screen` meets the rectangle's plane, in world space;
// nothing when the ray runs parallel to the plane or points away from it.
std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                            const glm::vec2& screen,
                                                            const Camera* camera);
// The same point in the rectangle's local space (the pivot at the origin).
std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                            const glm::vec2& screen,
                                                            const Camera* camera);

}  // namespace rect_transform_utility
}  // namespace platform

/*
 * Carries points between screen pixels and the plane of a UI rectangle. A screen point becomes a
 * ray, the ray is cut with the plane, and the hit is taken into local space; when the plane step
 * finds nothing, the local step returns nothing too.
 */
#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/camera.h"
#include "platform/ui/rect_transform.h"

namespace platform::rect_transform_utility {

glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  if (!camera) return {world.x, world.y};
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Ray ScreenPointToRay(const Camera* camera, const glm::vec2& screen) {
  if (camera) return camera->ScreenPointToRay(screen);
  return {{screen.x, screen.y, -100.0F}, {0.0F, 0.0F, 1.0F}};
}

std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                            const glm::vec2& screen,
                                                            const Camera* camera) {
  const Ray ray = ScreenPointToRay(camera, screen);
  const glm::vec3 normal = glm::normalize(rect.Rotation() * glm::vec3(0.0F, 0.0F, 1.0F));
  const float along = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::abs(along) < 1e-6F) return std::nullopt;
  // Without a camera, an unrotated rectangle at z 0 gives (0 + 100) / 1 = 100, so the hit keeps
  // the screen's x and y.
  const float distance = glm::dot(rect.Position() - ray.origin, normal) / along;
  if (distance < 0.0F) return std::nullopt;
  // The plane has no edges here: the hit may lie outside the rectangle.
  return ray.GetPoint(distance);
}

std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                            const glm::vec2& screen,
                                                            const Camera* camera) {
  const auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
  if (!world) return std::nullopt;
  const glm::vec3 local = rect.InverseTransformPoint(*world);
  return glm::vec2(local.x, local.y);
}

}  // namespace platform::rect_transform_utility

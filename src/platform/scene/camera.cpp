/*
 * Tracks the cameras that have woken and converts points between world, viewport and screen space.
 * World and viewport points meet in camera-local space, where HalfExtentAt gives the size of the
 * view at a depth; screen points pass through viewport form by way of PixelRect. Rays are built
 * from those same conversions. No result is stored here, so each call works from the camera's
 * current pose, lens settings and target size.
 */
#include "platform/scene/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/texture.h"
#include "platform/core/device.h"

namespace platform {
namespace {

// The pointers own nothing, and their wake order decides which camera Main picks when several are
// marked. A copy made by Clone is absent until its own Awake.
std::vector<Camera*>& CameraRegistry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Perspective division needs a depth away from zero; the sign is kept.
float SafeDepth(float depth) {
  constexpr float kHair = 1e-6F;
  if (std::abs(depth) >= kHair) return depth;
  return depth < 0.0F ? -kHair : kHair;
}

}  // namespace

const std::vector<Camera*>& Camera::AllCameras() { return CameraRegistry(); }

Camera* Camera::Main() {
  for (Camera* camera : CameraRegistry()) {
    if (camera->isMain_ && camera->IsActiveAndEnabled()) return camera;
  }
  return nullptr;
}

// Erasing a camera that OnDestroy already removed does nothing; for one that woke but never got
// that hook, this prevents a dangling pointer in the registry.
Camera::~Camera() { std::erase(CameraRegistry(), this); }

void Camera::Awake() { CameraRegistry().push_back(this); }

void Camera::OnDestroy() { std::erase(CameraRegistry(), this); }

glm::vec3 Camera::Position() const { return GetTransform().Position(); }

glm::quat Camera::Rotation() const { return glm::normalize(GetTransform().Rotation()); }

Rect Camera::PixelRect() const {
  const auto width = static_cast<float>(targetTexture_ ? targetTexture_->Width() : Device::ScreenWidth());
  const auto height = static_cast<float>(targetTexture_ ? targetTexture_->Height() : Device::ScreenHeight());
  // A viewport rectangle of {0.5, 0, 0.5, 1} on a 1920 by 1080 target gives {960, 0, 960, 1080}.
  return {viewportRect_.x * width, viewportRect_.y * height, viewportRect_.width * width,
          viewportRect_.height * height};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }

int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width > 0.0F && pixels.height > 0.0F ? pixels.width / pixels.height : 1.0F;
}

glm::vec2 Camera::HalfExtentAt(float depth) const {
  // At 60 degrees and depth 10 the half height is tan(30 degrees) * 10, about 5.77. A negative
  // depth makes both extents negative, which mirrors points behind the camera.
  const float halfHeight = orthographic_
                               ? orthographicSize_
                               : std::tan(glm::radians(fieldOfView_) * 0.5F) * SafeDepth(depth);
  return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::inverse(Rotation()) * (world - Position());
  const glm::vec2 half = HalfExtentAt(local.z);
  // With orthographic size 5 and aspect 2, a local x of 5 gives 0.5 + 5 / 20 = 0.75. The depth is
  // returned unchanged so that ViewportToWorldPoint can undo the mapping.
  return {0.5F + local.x / (2.0F * half.x), 0.5F + local.y / (2.0F * half.y), local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 half = HalfExtentAt(viewport.z);
  const glm::vec3 local{(viewport.x - 0.5F) * 2.0F * half.x, (viewport.y - 0.5F) * 2.0F * half.y,
                        viewport.z};
  return Position() + Rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  const Rect pixels = PixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec2 Camera::ScreenToViewport(const glm::vec2& screen) const {
  const Rect pixels = PixelRect();
  // An axis without pixels maps to the centre of the view instead of dividing by zero.
  return {pixels.width != 0.0F ? (screen.x - pixels.x) / pixels.width : 0.5F,
          pixels.height != 0.0F ? (screen.y - pixels.y) / pixels.height : 0.5F};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 viewport = ScreenToViewport(screen);
  return ViewportToWorldPoint({viewport.x, viewport.y, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  if (orthographic_) return {origin, Rotation() * glm::vec3(0.0F, 0.0F, 1.0F)};
  // Through the point one unit out, so a near plane at 0 still gives a direction.
  const glm::vec3 ahead = ViewportToWorldPoint({viewport.x, viewport.y, 1.0F});
  // Measured from the camera, not from origin: with a near plane at 1 the two points coincide and
  // their difference would have no direction.
  return {origin, glm::normalize(ahead - Position())};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(ScreenToViewport(screen));
}

}  // namespace platform

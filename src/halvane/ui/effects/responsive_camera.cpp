#include "halvane/ui/effects/responsive_camera.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/device.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/scene/camera.h"

namespace halvane {

void ResponsiveCamera::Awake() {
  camera_ = GetGameObject().GetComponent<platform::Camera>();
  screenWidth_ = platform::Device::ScreenWidth();
  screenHeight_ = platform::Device::ScreenHeight();
  if (platform::Camera* camera = camera_.Get()) UpdateCamSize(camera->OrthographicSize());
  if (_autoAddCameraEdgeCollider) {
    edgeCollider_ = GetGameObject().GetComponent<platform::EdgeCollider2D>();
    CreateEdgeCollider();
  }
}

void ResponsiveCamera::Update() {
  const int width = platform::Device::ScreenWidth();
  const int height = platform::Device::ScreenHeight();
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  if (platform::Camera* camera = camera_.Get()) UpdateCamSize(camera->OrthographicSize());
  if (_autoAddCameraEdgeCollider) CreateEdgeCollider();
}

void ResponsiveCamera::UpdateCamSize(float currentSize) {
  platform::Camera* camera = camera_.Get();
  if (!camera) return;
  const float aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
  camera->SetOrthographicSize(std::max(kReferenceAspect / aspect * currentSize, currentSize));
}

void ResponsiveCamera::CreateEdgeCollider() {
  platform::EdgeCollider2D* collider = edgeCollider_.Get();
  platform::Camera* camera = camera_.Get();
  if (!collider || !camera)
    throw std::logic_error("ResponsiveCamera on " + GetGameObject().Name() + " needs a camera and an EdgeCollider2D");
  const auto width = static_cast<float>(platform::Device::ScreenWidth());
  const auto height = static_cast<float>(platform::Device::ScreenHeight());
  std::vector<glm::vec2> points;
  for (const glm::vec3& screen : {glm::vec3(0, 0, 0), glm::vec3(width, 0, 0), glm::vec3(width, height, 0),
                                  glm::vec3(0, height, 0), glm::vec3(0, 0, 0)}) {
    const glm::vec3 world = camera->ScreenToWorldPoint(screen);
    points.emplace_back(world.x, world.y);
  }
  collider->SetPoints(std::move(points));
}

}  // namespace halvane

/*
 * Zoom requests only compute and store a target framing; the frame update then moves the camera
 * towards it. The framing saved on waking is the one a reset returns to, so Awake has to run
 * before a reset is of use.
 */
#include "tintfold/gameplay/camera_manager.h"

#include <algorithm>

#include "platform/core/device.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"

namespace tintfold {

void CameraManager::Awake() {
  if (!GameplayCamera) return;
  originalGameplayCameraData_ = {GameplayCamera->GetTransform().Position(), GameplayCamera->OrthographicSize()};
  // The first target is the camera's present framing, so updates leave it in place until a zoom is
  // asked for.
  targetGameplayCameraData_ = {originalGameplayCameraData_, 0.0F};
}

void CameraManager::Focus(const Renderers& renderers, float duration) {
  ZoomToInternal(renderers, duration, [](float size) { return size + 0.5F; });
}

void CameraManager::Review(const Renderers& renderers, float duration) {
  ZoomToInternal(renderers, duration, [](float size) { return size + size + 1.0F; });
}

void CameraManager::ZoomToInternal(const Renderers& renderers, float duration, const SizeModifier& modifier) {
  // The box starts from the first non-null renderer, not from an empty box that would pull in the
  // world origin. A list of nulls counts as empty.
  auto first = std::find_if(renderers.begin(), renderers.end(), [](const platform::Renderer* r) { return r; });
  if (first == renderers.end()) throw std::invalid_argument("the camera needs at least one renderer to frame");
  platform::Bounds bounds = (*first)->WorldBounds();
  for (const platform::Renderer* renderer : renderers) {
    if (renderer) bounds.Encapsulate(renderer->WorldBounds());
  }
  const float z = GameplayCamera ? GameplayCamera->GetTransform().Position().z : 0.0F;
  const glm::vec3 position(bounds.center.x, bounds.center.y, z);
  const float half = std::max(2.0F * bounds.Extents().x, 2.0F * bounds.Extents().y) * 0.5F;
  const float aspect = static_cast<float>(platform::Device::ScreenWidth()) /
                       static_cast<float>(platform::Device::ScreenHeight());
  // Orthographic size is half the view's height. A box 4 wide and 2 high has half 2; at aspect 0.5
  // the size is 4, a view 8 high and 4 wide. Focus makes that 4.5, Review 9.
  float size = aspect > 1.0F ? half : half / aspect;
  if (modifier) size = modifier(size);
  targetGameplayCameraData_ = {{position, size}, duration};
}

void CameraManager::ResetGameplayCamera() {
  // The target is reset too, or the next update would pull the camera away again.
  targetGameplayCameraData_ = {originalGameplayCameraData_, 0.0F};
  if (!GameplayCamera) return;
  GameplayCamera->GetTransform().SetPosition(originalGameplayCameraData_.position);
  GameplayCamera->SetOrthographicSize(originalGameplayCameraData_.orthographicSize);
}

void CameraManager::Update() {
  if (!GameplayCamera) return;
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const auto dt = loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
  const auto& [target, duration] = targetGameplayCameraData_;
  // The small addend avoids dividing by zero. A delta of 0.02 with duration 0.5 covers about 4% of
  // what is left.
  const float t = std::clamp(dt / (duration + 0.000001F), 0.0F, 1.0F);
  platform::Transform& transform = GameplayCamera->GetTransform();
  const glm::vec3 current = transform.Position();
  transform.SetPosition(current + (target.position - current) * t);
  const float size = GameplayCamera->OrthographicSize();
  GameplayCamera->SetOrthographicSize(size + (target.orthographicSize - size) * t);
}

}  // namespace tintfold

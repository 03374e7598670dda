#pragma once
// Frames the gameplay camera on a set of renderers (the part being traced or
// painted, or the whole picture for the review) and moves it there frame by
// frame: each frame covers the fraction deltaTime / duration of what is
// left, so the camera eases in and a duration of 0 jumps in one frame.
//
// The size fits the larger side of the renderers' box to the screen's
// width on portrait screens (to its height on landscape ones); Focus adds
// half a unit around it, Review doubles it and adds one.

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/rendering/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"

namespace tintfold {

struct CameraData {
  glm::vec3 position{0.0F};
  float orthographicSize = 0.0F;
};

class CameraManager : public platform::Cloneable<CameraManager> {
 public:
  using Renderers = std::vector<const platform::Renderer*>;
  using SizeModifier = std::function<float(float)>;

  // [SECTION] Settings
  platform::ObjectRef<platform::Camera> GameplayCamera;
  platform::ObjectRef<platform::Camera> ReviewCamera;  // kept for the scene; nothing reads it

  // Each throws std::invalid_argument for an empty set of renderers.
  void Focus(const Renderers& renderers, float duration);
  void Review(const Renderers& renderers, float duration);
  // Sets the target only; nothing moves before the next frame.
  void ZoomToInternal(const Renderers& renderers, float duration, const SizeModifier& modifier);
  template <class R>
  void Focus(const std::vector<R*>& renderers, float duration) {
    Focus(AsRenderers(renderers), duration);
  }
  template <class R>
  void Review(const std::vector<R*>& renderers, float duration) {
    Review(AsRenderers(renderers), duration);
  }

  // Puts the camera back where and as large as it was when this woke, at
  // once, and keeps it there.
  void ResetGameplayCamera();

  const CameraData& OriginalGameplayCameraData() const { return originalGameplayCameraData_; }
  // The framing the camera moves to, and the duration of the approach.
  const std::pair<CameraData, float>& TargetGameplayCameraData() const { return targetGameplayCameraData_; }

  template <class R>
  static Renderers AsRenderers(const std::vector<R*>& renderers) {
    return Renderers(renderers.begin(), renderers.end());
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  CameraData originalGameplayCameraData_;
  std::pair<CameraData, float> targetGameplayCameraData_;
};

}  // namespace tintfold

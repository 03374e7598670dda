#pragma once
// Virtual cameras: poses (and an orthographic size) that a real camera takes
// on while they are live. A CameraBrain on the camera's object picks, each
// late update, the live virtual camera: among the active and enabled ones
// the highest priority, and among equal priorities the one enabled last.
// It copies that one's world position, rotation and orthographic size onto
// the camera (a cut, no blend). With none live the camera goes back to the
// pose it had before the first virtual camera took over.
//
// Main thread only; the choice depends only on the objects' active flags,
// priorities and enable order, so it is the same on every run.

#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace platform {

class VirtualCamera : public Cloneable<VirtualCamera> {
 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera& other) : Cloneable(other), priority(other.priority), orthographicSize(other.orthographicSize) {}
  ~VirtualCamera() override;

  int priority = 10;
  // Half the view's height for an orthographic camera, in world units.
  float orthographicSize = 5.0F;

  // The live virtual camera, or null when none is active and enabled.
  static VirtualCamera* Live();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t enabledSequence_ = 0;
};

class CameraBrain : public Cloneable<CameraBrain> {
 public:
  CameraBrain() = default;
  CameraBrain(const CameraBrain& other) : Cloneable(other) {}

  // The virtual camera whose view the camera took in the last late update.
  VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
  // Takes the live virtual camera's view now (what LateUpdate does).
  void UpdateView();

 protected:
  void LateUpdate() override { UpdateView(); }

 private:
  struct Pose {
    glm::vec3 position{0.0F};
    glm::quat rotation{1.0F, 0.0F, 0.0F, 0.0F};
    float orthographicSize = 5.0F;
  };
  ObjectRef<VirtualCamera> active_;
  std::optional<Pose> ownPose_;
};

}  // namespace platform

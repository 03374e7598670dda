#pragma once
// Widens an orthographic camera on screens narrower than 9:16, so they show
// the width a 9:16 screen shows, and can keep an edge collider along the
// screen border. Both follow a change of the screen size within a frame.
// A resize widens the size the camera has at that moment.

#include "platform/scene/game_object.h"

namespace platform {
class Camera;
class EdgeCollider2D;
}  // namespace platform

namespace halvane {

class ResponsiveCamera : public platform::Cloneable<ResponsiveCamera> {
 public:
  static constexpr float kReferenceAspect = 9.0F / 16.0F;

  // Set in the editor.
  bool _autoAddCameraEdgeCollider = false;

  // Orthographic size = max(0.5625 / aspect x currentSize, currentSize).
  void UpdateCamSize(float currentSize);
  // The collider's points: the world positions of the screen's corners, a
  // closed outline from (0, 0). Throws std::logic_error without a collider.
  void CreateEdgeCollider();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::ObjectRef<platform::Camera> camera_;
  platform::ObjectRef<platform::EdgeCollider2D> edgeCollider_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
};

}  // namespace halvane

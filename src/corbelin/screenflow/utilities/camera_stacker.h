#pragma once
// CameraStacker: bookkeeping of stacked cameras. One camera of the loaded
// scenes is the base (isBaseCameraStack); the others are overlays, kept in a
// list ordered by orderInCameraStack that the base owns. A second base
// camera logs a warning and takes over. Applying the list to rendering is the
// renderer's business: UpdateCameraStackInternal only checks that it runs on
// the base. The base and the list are shared by every stacker (main thread);
// the list holds handles, so a destroyed stacker drops out of it.

#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"

namespace corbelin {

class CameraStacker : public platform::Cloneable<CameraStacker> {
 public:
  platform::ObjectRef<platform::Camera> curCamera;
  bool isBaseCameraStack = false;
  int orderInCameraStack = 0;

  CameraStacker() = default;
  CameraStacker(const CameraStacker& other)
      : Cloneable(other), isBaseCameraStack(other.isBaseCameraStack), orderInCameraStack(other.orderInCameraStack) {}

  // The current base camera's stacker, or null.
  static CameraStacker* BaseCamera();
  // The overlay cameras' stackers that still exist, ordered.
  static std::vector<CameraStacker*> CameraStackers();

  // Base only: collects every active stacker with a camera in the loaded
  // scenes (except itself), ordered by orderInCameraStack (ties keep the
  // order found), and applies it when it differs from the list.
  void UpdateCameraStack();
  // Base only: adds `cameraStacker` unless listed, orders, applies.
  void AddToCameraStack(CameraStacker& cameraStacker);
  // Base only: applies the list to rendering (a check here).
  void UpdateCameraStackInternal();

  // Forgets the shared base and list (tests).
  static void ResetForTests();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RequireBase() const;
};

}  // namespace corbelin

#pragma once
// Components that adapt the UI to the device: ScaleScreenRatio tunes the
// canvas's width-or-height match to the screen's aspect ratio,
// RotateUIFollowOrientation turns chosen objects with the device orientation,
// SafeArea fits its rectangle into the device's safe area, and
// NonDrawingGraphic is an invisible area that still takes touches.

#include <memory>
#include <vector>

#include "corbelin/utilities/application/detect_rotate_orientation.h"
#include "platform/core/device.h"
#include "platform/core/rect.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace corbelin {

// On a canvas: when it wakes, a portrait screen whose width / height is below
// 0.56 (a landscape one below 1.8) matches width, any other matches height.
class ScaleScreenRatio : public platform::Cloneable<ScaleScreenRatio> {
 public:
  void SetCanvasScaler();

 protected:
  void Awake() override { SetCanvasScaler(); }
};

// Tweens every listed object's z angle over 0.5 s (the shortest way) to 180
// for portrait upside down, -90 for landscape left, 90 for landscape right
// and 0 otherwise, keeping its x and y angles.
class RotateUIFollowOrientation : public platform::Cloneable<RotateUIFollowOrientation> {
 public:
  using InjectMethod = platform::Inject<DetectRotateOrientation>;

  std::vector<platform::ObjectRef<platform::GameObject>> listObjects;
  platform::ObjectRef<DetectRotateOrientation> detectRotateOrientation;

  RotateUIFollowOrientation() = default;
  RotateUIFollowOrientation(const RotateUIFollowOrientation& other)
      : Cloneable(other), listObjects(other.listObjects), detectRotateOrientation(other.detectRotateOrientation) {}

  void Construct(std::shared_ptr<DetectRotateOrientation> detect) { detectRotateOrientation = detect.get(); }
  void OnChangeOrientation(platform::DeviceOrientation orientation);
  // Sets the orientation property as if the device had turned.
  void RotateScreen(platform::DeviceOrientation orientation);
  // The z angle for an orientation.
  static float AngleFor(platform::DeviceOrientation orientation);

 protected:
  void Start() override;
  void OnDestroy() override { subscription_.Dispose(); }

 private:
  platform::Subscription subscription_;
};

// Keeps its rect transform's anchors on the device's safe area (checked
// every frame), on the axes it conforms to.
class SafeArea : public platform::Cloneable<SafeArea> {
 public:
  bool conformX = true;
  bool conformY = true;

  SafeArea() = default;
  SafeArea(const SafeArea& other) : Cloneable(other), conformX(other.conformX), conformY(other.conformY) {}

  void Refresh();
  platform::Rect GetSafeArea() const { return platform::Device::SafeArea(); }
  void ApplySafeArea(platform::Rect r);
  const platform::Rect& LastSafeArea() const { return lastSafeArea_; }

 protected:
  void Awake() override;
  void Update() override { Refresh(); }

 private:
  platform::Rect lastSafeArea_{0.0F, 0.0F, 0.0F, 0.0F};
  platform::ObjectRef<platform::RectTransform> panel_;
};

// A graphic that draws nothing (no material, no vertices, an empty mesh)
// but is hit by pointers as any graphic is: an invisible touch area.
class NonDrawingGraphic : public platform::Cloneable<NonDrawingGraphic, platform::Graphic> {
 public:
  bool IsDrawn() const override { return false; }
  void SetMaterialDirty() {}
  void SetVerticesDirty() {}
  // Leaves the mesh empty.
  template <class Mesh>
  void OnPopulateMesh(Mesh& mesh) const {
    mesh.clear();
  }
};

}  // namespace corbelin

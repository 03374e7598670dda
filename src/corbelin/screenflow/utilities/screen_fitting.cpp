/*
 * Fits the UI to the screen's shape, orientation and safe area. The canvas match is computed once
 * on waking. Rotation is driven by an observable state: Start subscribes to it and RotateScreen
 * writes to it, so a turn set by hand reaches OnChangeOrientation through the subscription. The
 * safe area is polled, and the anchors are rewritten only when it differs from the last one seen.
 */
#include "corbelin/screenflow/utilities/screen_fitting.h"

#include "platform/core/log_console.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/canvas.h"

namespace corbelin {

// [SECTION] ScaleScreenRatio

void ScaleScreenRatio::SetCanvasScaler() {
  const float width = static_cast<float>(platform::Device::ScreenWidth());
  const float height = static_cast<float>(platform::Device::ScreenHeight());
  const bool landscape = width > height;
  const float ratio = height > 0.0F ? width / height : 0.0F;
  // A 1080 by 2400 screen has ratio 0.45, below 0.56, and matches width (0); 1080 by 1920 has
  // 0.5625 and matches height (1). A square screen counts as portrait.
  const float threshold = landscape ? 1.8F : 0.56F;
  if (auto* canvas = GetComponent<platform::Canvas>()) canvas->SetMatchWidthOrHeight(ratio < threshold ? 0.0F : 1.0F);
}

// [SECTION] RotateUIFollowOrientation

float RotateUIFollowOrientation::AngleFor(platform::DeviceOrientation orientation) {
  switch (orientation) {
    case platform::DeviceOrientation::PortraitUpsideDown: return 180.0F;
    case platform::DeviceOrientation::LandscapeLeft: return -90.0F;
    case platform::DeviceOrientation::LandscapeRight: return 90.0F;
    default: return 0.0F;
  }
}

void RotateUIFollowOrientation::Start() {
  if (DetectRotateOrientation* detect = detectRotateOrientation.Get()) {
    // The callback captures this, so the subscription must end with the component; OnDestroy
    // disposes it.
    subscription_ = detect->state.Subscribe(
        [this](const platform::DeviceOrientation& orientation) { OnChangeOrientation(orientation); });
  }
}

void RotateUIFollowOrientation::OnChangeOrientation(platform::DeviceOrientation orientation) {
  const float z = AngleFor(orientation);
  for (const auto& ref : listObjects) {
    platform::GameObject* object = ref.Get();
    if (!object) continue;
    platform::Transform& transform = object->GetTransform();
    // glm gives radians while AngleFor works in degrees, hence the conversion before the two are
    // mixed.
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(transform.LocalRotation()));
    platform::TweenLocalRotate(transform, {euler.x, euler.y, z}, 0.5, platform::RotateMode::Shortest);
  }
}

void RotateUIFollowOrientation::RotateScreen(platform::DeviceOrientation orientation) {
  if (DetectRotateOrientation* detect = detectRotateOrientation.Get()) detect->state.SetValue(orientation);
}

// [SECTION] SafeArea

void SafeArea::Awake() {
  panel_ = dynamic_cast<platform::RectTransform*>(&GetTransform());
  if (!panel_) {
    platform::LogConsole::Instance().Error("Cannot apply safe area - no RectTransform found on " +
                                           GetGameObject().Name());
    platform::Destroy(GetGameObject());
    return;
  }
  Refresh();
}

void SafeArea::Refresh() {
  const platform::Rect area = GetSafeArea();
  if (area != lastSafeArea_) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(platform::Rect r) {
  // Stored before the axes are overridden, because Refresh compares it with the device's raw area;
  // an altered copy could differ on every frame.
  lastSafeArea_ = r;
  platform::RectTransform* panel = panel_.Get();
  if (!panel) return;
  const float width = static_cast<float>(platform::Device::ScreenWidth());
  const float height = static_cast<float>(platform::Device::ScreenHeight());
  if (!conformX) {
    r.x = 0.0F;
    r.width = width;
  }
  if (!conformY) {
    r.y = 0.0F;
    r.height = height;
  }
  if (width <= 0.0F || height <= 0.0F) return;
  // Anchors are fractions of the screen: on a height of 2000, an area from y 100 with height 1800
  // gives 0.05 and 0.95.
  panel->SetAnchorMin({r.x / width, r.y / height});
  panel->SetAnchorMax({(r.x + r.width) / width, (r.y + r.height) / height});
}

}  // namespace corbelin

/*
 * Fits objects to the device's screen size, which is read once in Awake; a later change of size
 * has no effect until Scale or Awake runs again.
 */
#include "pellucor/main/components/scale_with_screen.h"

#include <stdexcept>

#include "platform/core/device.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

void ScaleWithScreen::Scale() {
  // Converted to float before dividing: 1440 over a reference of 1080 gives 1.33, where integers
  // would give 1.
  const auto width = static_cast<float>(platform::Device::ScreenWidth());
  const auto height = static_cast<float>(platform::Device::ScreenHeight());
  float factor = 1.0F;
  switch (screenOrientation) {
    case ScreenOrientation::Portrait:
      factor = width / static_cast<float>(rootScreenSize.x);
      break;
    case ScreenOrientation::Landscape:
      factor = height / static_cast<float>(rootScreenSize.y);
      break;
    case ScreenOrientation::Auto:
      // A 2400 x 1080 screen with the default reference gives 2400 / 1080, about 2.22. A square
      // screen is not wider than high, so it uses the height.
      factor = width > height ? width / static_cast<float>(rootScreenSize.x)
                              : height / static_cast<float>(rootScreenSize.y);
      break;
    default:
      throw std::out_of_range("screenOrientation");
  }
  GetTransform().SetLocalScale(glm::vec3(factor));
}

void RectStretchWithScreenSize::OnValidate() {
  // The cast gives null on an object with a plain transform, and Awake then changes nothing.
  if (!rectTransform) rectTransform = dynamic_cast<platform::RectTransform*>(&GetTransform());
}

void RectStretchWithScreenSize::Awake() {
  OnValidate();
  platform::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta(
      {static_cast<float>(platform::Device::ScreenWidth()), static_cast<float>(platform::Device::ScreenHeight())});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace pellucor

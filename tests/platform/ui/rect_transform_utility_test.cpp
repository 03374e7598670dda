/*
 * Checks the conversions between world points, screen pixels and a rectangle's local points, once
 * without a camera and once through an orthographic one. A conversion back from the screen returns
 * an optional, which is empty when the pixel's ray does not meet the rectangle's plane in front of
 * the camera.
 */
#include "platform/ui/rect_transform_utility.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/device.h"
#include "platform/scene/camera.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

using testing::UiFixture;

TEST(RectTransformUtilityTest, OverlayCanvasTakesScreenPixelsAsWorldPoints) {
  UiFixture f;
  Canvas& canvas = UiFixture::MakeCanvas("canvas");
  RectTransform& rect = UiFixture::MakeRect("box", canvas.GetTransform(), 100, 200, 300, 400);
  // Without a camera x and y pass through as pixels and the depth of 7 is dropped.
  const glm::vec2 screen = rect_transform_utility::WorldToScreenPoint(nullptr, {250, 300, 7});
  EXPECT_EQ(screen, glm::vec2(250, 300));
  // The pivot is the box's lower-left corner at screen (100, 200).
  const auto local = rect_transform_utility::ScreenPointToLocalPointInRectangle(rect, {130, 260}, nullptr);
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 30, 1e-3);
  EXPECT_NEAR(local->y, 60, 1e-3);
}

TEST(RectTransformUtilityTest, CameraCanvasGoesThroughTheCameraRay) {
  Device::Reset();
  UiFixture f;
  GameObject& cameraObject = GameObject::Create("UICamera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(960);  // one world unit per pixel on 1080 x 1920

  GameObject& box = GameObject::Create<RectTransform>("box");
  auto& rect = static_cast<RectTransform&>(box.GetTransform());
  rect.SetSizeDelta({200, 100});
  rect.SetPosition({50, 20, 0});
  const glm::vec2 centre = rect_transform_utility::WorldToScreenPoint(&camera, {50, 20, 0});
  // The screen's middle is (540, 960), so the world point (50, 20) lands on (590, 980).
  EXPECT_NEAR(centre.x, 590, 1e-2);
  EXPECT_NEAR(centre.y, 980, 1e-2);
  const auto local =
      rect_transform_utility::ScreenPointToLocalPointInRectangle(rect, centre + glm::vec2(10, -5), &camera);
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 10, 1e-2);
  EXPECT_NEAR(local->y, -5, 1e-2);

  // A rectangle seen edge-on, or behind the camera, is never hit.
  rect.SetRotation(glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0)));
  // The quarter turn about y lays the plane along the view direction, so the ray has no single
  // crossing point with it.
  EXPECT_FALSE(rect_transform_utility::ScreenPointToWorldPointInRectangle(rect, centre, &camera));
  // Facing the camera again, so the next miss comes from the position alone: z -30 lies behind the
  // camera at -10.
  rect.SetRotation({1, 0, 0, 0});
  rect.SetPosition({50, 20, -30});
  EXPECT_FALSE(rect_transform_utility::ScreenPointToWorldPointInRectangle(rect, centre, &camera));
}

}  // namespace
}  // namespace platform

/*
 * Checks how Camera maps points between world, screen and viewport, which rays it casts, which
 * pixels it covers and which camera counts as the main one. The mapping tables are run in both
 * directions, so each row also tests the inverse. Expected pixels rely on the 1080 x 1920 screen
 * that Device::Reset gives, and the z of a mapped point is its depth in front of the camera in
 * world units.
 */
#include "platform/scene/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/assets/texture.h"
#include "platform/core/device.h"
#include "platform/scene/scene_fixture.h"

namespace platform {
namespace {

using testing::SceneFixture;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraTest : ::testing::Test {
  CameraTest() { Device::Reset(); }  // 1080 x 1920
  // The device is shared by the whole process and one test here changes its screen size, so it is
  // reset on the way out as well.
  ~CameraTest() override { Device::Reset(); }
  SceneFixture f;

  // The quaternion is given with w first, so the default is no rotation and the camera looks along
  // world +z.
  static Camera& MakeCamera(const glm::vec3& position, const glm::quat& rotation = {1, 0, 0, 0}) {
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, OrthographicViewMapsItsSizeOntoTheScreen) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0F / 1920.0F);
  // The size of 5 is half the height, so 10 units fill 1920 pixels, or 192 pixels per unit. Half
  // the width is 5 * 0.5625 = 2.8125 units, which makes the expected 540 pixels.
  const float halfWidth = 5 * 1080.0F / 1920.0F;
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 0}, {540, 960, 10}},
      {{halfWidth, 5, 0}, {1080, 1920, 10}},
      {{-halfWidth, -5, 3}, {0, 0, 13}},
      {{halfWidth / 2, -2.5F, -4}, {810, 480, 6}},  // behind the camera: same place
  };
  for (const auto& c : cases) {
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, PerspectiveViewWidensWithDepth) {
  Camera& camera = MakeCamera({0, 0, 0});
  camera.SetFieldOfView(90);  // half height = depth
  const float aspect = 1080.0F / 1920.0F;
  struct Case {
    glm::vec3 world;
    glm::vec3 viewport;
  };
  // At 90 degrees the half height equals the depth. For {0, 2, 4} the point is 2 of 4 units up, so
  // its viewport y is 0.5 + 0.5 * 2 / 4 = 0.75.
  const Case cases[] = {
      {{0, 0, 4}, {0.5F, 0.5F, 4}},
      {{0, 1, 1}, {0.5F, 1, 1}},
      {{0, 2, 4}, {0.5F, 0.75F, 4}},
      {{-aspect * 3, -3, 3}, {0, 0, 3}},
  };
  for (const auto& c : cases) {
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world);
  }
  // A point in the camera's own plane gives finite numbers.
  const glm::vec3 inPlane = camera.WorldToScreenPoint({1, 1, 0});
  // The depth is 0 here, and a plain perspective divide by it would give infinity.
  EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST_F(CameraTest, FollowsItsTransformAndViewportRectangle) {
  // Turned a quarter about y: it looks along world +x.
  const glm::quat turn = glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0));
  Camera& camera = MakeCamera({1, 2, 3}, turn);
  camera.SetOrthographic(true);
  // The point is 11 - 1 = 10 units along the view axis, so it lands in the middle of the screen
  // with depth 10.
  ExpectNear(camera.WorldToScreenPoint({11, 2, 3}), {540, 960, 10});
  // Its right-hand side is world -z.
  EXPECT_GT(camera.WorldToScreenPoint({11, 2, 2}).x, 540);

  // Drawing into the right half of the screen.
  camera.SetViewportRect({0.5F, 0, 0.5F, 1});
  EXPECT_EQ(camera.PixelWidth(), 540);
  EXPECT_EQ(camera.PixelHeight(), 1920);
  EXPECT_FLOAT_EQ(camera.Aspect(), 540.0F / 1920.0F);
  // The view now starts at pixel 540 and is 540 wide, so its centre moves to 540 + 270 = 810.
  ExpectNear(camera.WorldToScreenPoint({11, 2, 3}), {810, 960, 10});

  Device::SetScreenSize(2000, 1000);
  // The rectangle is stored as fractions, so a new screen size changes the pixels without another
  // call on the camera.
  EXPECT_EQ(camera.PixelRect(), (Rect{1000, 0, 1000, 1000}));
}

TEST_F(CameraTest, RayThroughAScreenPointHitsWhatProjectsThere) {
  for (const bool orthographic : {true, false}) {
    const glm::quat tilt = glm::angleAxis(glm::radians(30.0F), glm::normalize(glm::vec3(1, 1, 0)));
    Camera& camera = MakeCamera({2, -1, -8}, tilt);
    camera.SetOrthographic(orthographic);
    camera.SetNearClipPlane(orthographic ? 0.3F : 0.0F);
    for (const glm::vec2 screen : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(1000, 300)}) {
      const Ray ray = camera.ScreenPointToRay(screen);
      EXPECT_NEAR(glm::length(ray.direction), 1.0F, 1e-5F);
      // Two distances show that the whole ray falls on one pixel, not just a single point of it.
      for (const float distance : {1.0F, 25.0F}) {
        const glm::vec3 onScreen = camera.WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(onScreen.x, screen.x, 0.05F) << orthographic;
        EXPECT_NEAR(onScreen.y, screen.y, 0.05F) << orthographic;
      }
    }
    const Ray centre = camera.ScreenPointToRay({540, 960});
    // The ray through the centre must be the camera's own forward direction, +z turned by the
    // tilt.
    ExpectNear(centre.direction, tilt * glm::vec3(0, 0, 1), 1e-4F);
  }
}

TEST_F(CameraTest, MainIsTheFirstLiveEnabledCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // Created before the others but never marked, so being the first camera is not enough to become
  // the main one.
  Camera& unmarked = MakeCamera({0, 0, 0});
  Camera& first = MakeCamera({0, 0, 0});
  Camera& second = MakeCamera({0, 0, 0});
  EXPECT_EQ(Camera::Main(), nullptr);
  first.SetMainCamera(true);
  second.SetMainCamera(true);
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  first.SetEnabled(true);
  DestroyImmediate(first.GetGameObject());
  EXPECT_EQ(Camera::Main(), &second);
  second.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // The inactive second camera and the unmarked one still count; the destroyed one is gone from
  // the list.
  EXPECT_EQ(Camera::AllCameras().size(), 2U);
  (void)unmarked;
}

// A camera that draws into a texture has the texture's pixels, not the
// screen's; the draw list is the same for both kinds.
TEST_F(CameraTest, ACameraWithATargetTextureMapsItsViewOntoTheTexture) {
  Camera& camera = MakeCamera({0, 0, -10});
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(1);
  camera.SetTargetTexture(std::make_shared<Texture>("target", 200, 100));
  EXPECT_FLOAT_EQ(camera.Aspect(), 2.0F);
  EXPECT_EQ(camera.PixelWidth(), 200);
  EXPECT_EQ(camera.PixelHeight(), 100);
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {100, 50, 10});
  // The half height is 1 and the aspect 2, so {2, 1} is the upper right corner of the view and
  // maps to the last pixel corner.
  ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {200, 100, 10});
  camera.SetViewportRect({0.5F, 0.0F, 0.5F, 1.0F});
  EXPECT_EQ(camera.PixelWidth(), 100);
  // The right half of the texture covers pixels 100 to 200, with its centre at 150.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {150, 50, 10});
  camera.SetTargetTexture(nullptr);
  // The viewport rectangle is still the right half, hence 540 and not 1080.
  EXPECT_EQ(camera.PixelWidth(), 540) << "the screen again";
}

}  // namespace
}  // namespace platform

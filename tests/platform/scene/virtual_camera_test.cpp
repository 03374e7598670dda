/*
 * Checks which virtual camera drives the main camera, by making cameras, running a frame and
 * reading back the main camera's position and orthographic size. The fixture builds a main camera
 * with a CameraBrain, and each test adds virtual cameras through Make. Results are read after
 * Frame, since that is when a change of live camera shows up in the view.
 */
#include "platform/scene/virtual_camera.h"

#include <gtest/gtest.h>

#include "platform/scene/camera.h"
#include "platform/ui/ui_fixture.h"

namespace platform {
namespace {

struct VirtualCameraTest : ::testing::Test {
  testing::UiFixture f;
  // Initialized after f, because members are built in declaration order and the scene objects are
  // created while the fixture exists. The position and size 5 set here are the view expected back
  // when no virtual camera is live.
  Camera& main = [] () -> Camera& {
    GameObject& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0F);
    object.AddComponent<CameraBrain>();
    return camera;
  }();

  VirtualCamera& Make(const std::string& name, glm::vec3 at, int priority, float size) {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = priority;
    camera.orthographicSize = size;
    return camera;
  }
  glm::vec3 Seen() const { return main.GetTransform().Position(); }
};

TEST_F(VirtualCameraTest, TheLiveOneIsTheActiveOneOfHighestPriorityThenTheLastEnabled) {
  VirtualCamera& low = Make("low", {1.0F, 0.0F, -10.0F}, 5, 2.0F);
  VirtualCamera& high = Make("high", {2.0F, 0.0F, -10.0F}, 20, 3.0F);
  f.Frame();
  EXPECT_EQ(Seen(), glm::vec3(2.0F, 0.0F, -10.0F));
  EXPECT_EQ(main.OrthographicSize(), 3.0F);

  high.GetGameObject().SetActive(false);
  f.Frame();
  EXPECT_EQ(VirtualCamera::Live(), &low);
  EXPECT_EQ(Seen(), glm::vec3(1.0F, 0.0F, -10.0F));

  // Among equal priorities the one switched on last wins.
  VirtualCamera& twin = Make("twin", {4.0F, 0.0F, -10.0F}, 5, 2.0F);
  f.Frame();
  EXPECT_EQ(VirtualCamera::Live(), &twin);
  // Both priorities are 5, so only enabling order decides. Switching low off and on makes it the
  // latest enabled, and it takes over from twin.
  low.GetGameObject().SetActive(false);
  low.GetGameObject().SetActive(true);
  f.Frame();
  EXPECT_EQ(VirtualCamera::Live(), &low);
}

TEST_F(VirtualCameraTest, WithNoneLiveTheCameraGoesBackToItsOwnView) {
  VirtualCamera& close = Make("close", {1.0F, 2.0F, -4.0F}, 10, 1.5F);
  f.Frame();
  EXPECT_EQ(Seen(), glm::vec3(1.0F, 2.0F, -4.0F));
  close.GetGameObject().SetActive(false);
  f.Frame();
  EXPECT_EQ(VirtualCamera::Live(), nullptr);
  EXPECT_EQ(Seen(), glm::vec3(0.0F, 0.0F, -10.0F));
  EXPECT_EQ(main.OrthographicSize(), 5.0F);
}

}  // namespace
}  // namespace platform

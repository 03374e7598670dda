/*
 * Checks how the camera manager frames a group of renderers and how it moves the camera there.
 * Zoom, focus and review calls only set a target position and size; the following frames close a
 * share of the remaining gap. Resetting puts the position back at once. The screen size is global
 * state that decides the framing, so the fixture resets it before and after each test.
 */
#include "tintfold/gameplay/camera_manager.h"

#include <gtest/gtest.h>

#include "platform/core/device.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_fixture.h"

namespace tintfold {
namespace {

class CameraManagerTest : public ::testing::Test, public platform::testing::SceneFixture {
 protected:
  CameraManagerTest() {
    platform::Device::Reset();
    platform::GameObject& cameraObject = platform::GameObject::Create("Camera");
    // This pose and the size of 5 are what the manager must later report as the original camera
    // data.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0F);
    platform::GameObject& object = platform::GameObject::CreateTemplate("Manager");
    // The camera is assigned on the template, so the instantiated manager has it from the start.
    object.AddComponent<CameraManager>().GameplayCamera = camera;
    manager = platform::Instantiate(object).GetComponent<CameraManager>();
  }
  ~CameraManagerTest() override { platform::Device::Reset(); }

  // A sprite covering `width` x `height` units around `centre`.
  const platform::Renderer* Box(glm::vec2 centre, int width, int height) {
    platform::GameObject& object = platform::GameObject::Create("Box");
    // The depth of 100 differs from the camera's -10, which shows that framing ignores the
    // target's depth.
    object.GetTransform().SetPosition({centre, 100});
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    // A sprite shows 100 pixels per unit here, so a width of 4 needs a texture of 400.
    renderer.SetSprite(std::make_shared<platform::Sprite>(
        "box", std::make_shared<platform::Texture>("box", width * 100, height * 100)));
    return &renderer;
  }

  platform::Camera* camera = nullptr;
  CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, TheLargerSideOfTheTargetFitsTheScreen) {
  struct Case {
    int screenWidth;
    int screenHeight;
    float size;
    float focus;
    float review;
  };
  // The larger half side of the 4 x 2 box is 2. In portrait it is divided by the aspect, 1080 /
  // 1920 = 0.5625, which gives 3.556; in landscape it stays 2. Focus adds 0.5, and review is twice
  // the focus size.
  const Case cases[] = {
      {1080, 1920, 2.0F / 0.5625F, 2.0F / 0.5625F + 0.5F, 2.0F * 2.0F / 0.5625F + 1.0F},  // 3.556, 4.056, 8.111
      {1920, 1080, 2.0F, 2.5F, 5.0F},
  };
  for (const Case& c : cases) {
    platform::Device::SetScreenSize(c.screenWidth, c.screenHeight);
    const CameraManager::Renderers target{Box({3, 1}, 4, 2)};
    manager->ZoomToInternal(target, 1.0F, nullptr);
    EXPECT_NEAR(manager->TargetGameplayCameraData().first.orthographicSize, c.size, 1e-4F);
    manager->Focus(target, 1.0F);
    EXPECT_NEAR(manager->TargetGameplayCameraData().first.orthographicSize, c.focus, 1e-4F);
    manager->Review(target, 1.0F);
    EXPECT_NEAR(manager->TargetGameplayCameraData().first.orthographicSize, c.review, 1e-4F);
  }
  EXPECT_NEAR(2.0F / 0.5625F, 3.556F, 1e-3F);
  // The camera keeps its own depth and goes over the box's centre.
  EXPECT_EQ(manager->TargetGameplayCameraData().first.position, glm::vec3(3, 1, -10));
  // An empty group has no bounds to frame, so it is refused.
  EXPECT_THROW(manager->Focus(CameraManager::Renderers{}, 1.0F), std::invalid_argument);
}

TEST_F(CameraManagerTest, TheCameraCoversAShareOfTheWayEachFrame) {
  EXPECT_EQ(manager->OriginalGameplayCameraData().position, glm::vec3(0, 0, -10));
  EXPECT_FLOAT_EQ(manager->OriginalGameplayCameraData().orthographicSize, 5.0F);
  Frame();  // the first target is where the camera already is
  EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(0, 0, -10));

  platform::Device::SetScreenSize(1920, 1080);
  manager->ZoomToInternal({Box({6, 0}, 4, 2)}, 1.0F / 15.0F, nullptr);  // size 2
  EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(0, 0, -10));  // nothing moves yet
  Frame();  // t = (1 / 60) / (1 / 15) = 0.25
  EXPECT_NEAR(camera->GetTransform().Position().x, 1.5F, 1e-3F);
  // A quarter of the way from 5 to 2: 5 - 0.25 * 3 = 4.25.
  EXPECT_NEAR(camera->OrthographicSize(), 4.25F, 1e-3F);
  Frame();
  // The share applies to the gap that is left: 1.5 + 0.25 * (6 - 1.5) = 2.625, not 3.
  EXPECT_NEAR(camera->GetTransform().Position().x, 2.625F, 1e-3F);

  // A duration of 0 jumps in one frame.
  manager->Focus(std::vector<const platform::Renderer*>{Box({-2, 2}, 2, 2)}, 0.0F);
  Frame();
  EXPECT_NEAR(camera->GetTransform().Position().x, -2.0F, 1e-4F);
  // Half of the 2 x 2 box is 1, plus the 0.5 of Focus.
  EXPECT_NEAR(camera->OrthographicSize(), 1.5F, 1e-4F);

  manager->ResetGameplayCamera();
  EXPECT_EQ(camera->GetTransform().Position(), glm::vec3(0, 0, -10));
  Frame();
  // The target is reset too; otherwise this frame would jump back to the focus size of 1.5.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0F);
}

}  // namespace
}  // namespace tintfold

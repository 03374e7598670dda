/*
 * Checks the app's first scene, which hides its tracking panel and goes on to the loading scene by
 * itself in the next frame. Because the load waits for that frame, a click in between must not add
 * a second one, and leaving the scene in between must drop it.
 */
#include "pellucor/scenes/app_tracking/app_tracking_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellucor/support/game_loading_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor {
namespace {

class AppTrackingSceneTest : public testing::GameLoadingWorld {};

TEST_F(AppTrackingSceneTest, TheFirstSceneHidesItsPanelAndGoesStraightToTheLoadingScene) {
  Boot();
  engine.scenes.LoadScene(kAppTrackingSceneName);
  auto* controller = engine.scenes.FindFirstObjectOfType<AppTrackingController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->PanelRequestTracking(), nullptr);
  EXPECT_FALSE(controller->PanelRequestTracking()->ActiveSelf());
  // The load waits for the frame loop, outside the scene's build.
  EXPECT_FALSE(IsLoaded("0.LoadingScene"));

  // A click as well still asks for one load only.
  platform::Button* button = controller->BtnRequestTracking();
  ASSERT_NE(button, nullptr);
  // Disables the button at once. A second load would show up below as a repeated "0.LoadingScene"
  // in the list of loaded scenes.
  controller->OnClickRequestTracking();
  EXPECT_FALSE(button->Interactable());

  Frame();
  EXPECT_TRUE(IsLoaded("0.LoadingScene"));
  EXPECT_FALSE(IsLoaded(std::string(kAppTrackingSceneName)));
  ASSERT_TRUE(RunUntil([this] { return MainLoaded(); }));
  EXPECT_EQ(loadedScenes, (std::vector<std::string>{"AppTrackingScene", "0.LoadingScene", "1.MainScene"}));
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(AppTrackingSceneTest, AFirstSceneLeftBeforeTheNextFrameLoadsNothing) {
  Boot();
  engine.scenes.RegisterSceneBuilder("Elsewhere", [](platform::Scene&) {});
  engine.scenes.LoadScene(kAppTrackingSceneName);
  engine.scenes.LoadScene("Elsewhere");
  // More than the one frame the load needs, so a late one would be noticed too.
  Frame(3);
  EXPECT_FALSE(IsLoaded("0.LoadingScene"));
  EXPECT_TRUE(IsLoaded("Elsewhere"));
}

}  // namespace
}  // namespace pellucor

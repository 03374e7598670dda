// The template's first-time tutorial in the game: a step that the tutorial
// table places on the home hub shows there, pointing at its button, over the
// scene's other overlays, and the tap on the button finishes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/ftue/halvane_ftue_controller.h"
#include "halvane/ftue/halvane_ftue_data_controller.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/support/level_loop_world.h"
#include "platform/core/log_console.h"

namespace pellucor {
namespace {

const char* const kSteps =
    "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,HighLightPath,"
    "ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n"
    "hub_play,TRUE,,,HomeScreenPresenter,,,PlayButton,TRUE,60,Top,0|0|0,120|120\n";

using FirstTimeTutorialTest = testing::LevelLoopWorld;

TEST_F(FirstTimeTutorialTest, AStepTheTablePlacesOnTheHubShowsThereAndItsTapFinishesIt) {
  WriteTable("HalvaneFTUE", kSteps);
  StoreRecord("HalvaneUserLevelData", R"({"CurrentLevel":3})");
  BootGame();
  ASSERT_TRUE(LoadToMain());
  std::shared_ptr<HomeScreenPresenter> home = OpenHome();
  ASSERT_TRUE(home);

  auto overlay = Resolve<halvane::HalvaneFTUEController>();
  ASSERT_TRUE(RunUntil([&] { return overlay->HighLightButton() != nullptr; }));
  platform::Button* play = home->View()->playButton.Get();
  EXPECT_EQ(overlay->HighLightButton(), play);
  EXPECT_EQ(overlay->CurrentActiveStepId(), "hub_play");
  EXPECT_TRUE(overlay->GetGameObject().ActiveInHierarchy());
  platform::Transform* overlays = Resolve<corbelin::IScreenManager>()->CurrentOverlayRoot();
  ASSERT_NE(overlays, nullptr);
  EXPECT_EQ(overlay->GetTransform().Parent(), overlays) << "moved to the loaded scene's overlays";

  play->OnClick().Invoke();
  EXPECT_TRUE(Resolve<halvane::HalvaneFTUEDataController>()->IsFinishedStep("hub_play"));
  EXPECT_FALSE(overlay->ThereIsFTUEActive());
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

}  // namespace
}  // namespace pellucor

// The fly reward, bound by its interfaces as a scene that wants it would:
// the forced show after the configured misses, the spawn band, the drift
// and bounce, the rewarded tap and the hide on other screens.

#include "pellucor/main/systems/fly_reward/fly_reward_system.h"

#include <gmock/gmock.h>

#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/support/widget_world.h"
#include "platform/di/di_container.h"

namespace pellucor {
namespace {

class FlyRewardSystemTest : public testing::WidgetWorld {
 protected:
  FlyRewardSystemTest() {
    BootWidgets();
    misc = Resolve<GameplayMiscParamBlueprint>();
    misc->MaxTimeFlyRewardShowMiss = 3;
    misc->FlyRewardSpeed = 2.0F;
    misc->FlyRewardAmount = 40;
    system = project->Container().Instantiate<FlyRewardSystem>();
    system->Initialize();
  }
  void Show(bool show) { Await(system->ShowFlyReward(false, show)); }
  platform::RectTransform& Rect() const {
    return static_cast<platform::RectTransform&>(system->View()->GetGameObject().GetTransform());
  }

  std::shared_ptr<GameplayMiscParamBlueprint> misc;
  std::shared_ptr<FlyRewardSystem> system;
};

TEST_F(FlyRewardSystemTest, ThirdMissShowsTheButtonWhenAnAdIsReady) {
  Show(false);
  Show(false);
  EXPECT_FALSE(system->IsShowing());
  EXPECT_EQ(system->CountTimeShowMiss(), 2);
  Show(false);
  EXPECT_TRUE(system->IsShowing());
  EXPECT_EQ(system->CountTimeShowMiss(), 0) << "the count starts again";
  ASSERT_NE(system->View(), nullptr);
  EXPECT_TRUE(system->View()->GetGameObject().ActiveSelf());
  const glm::vec3 at = Rect().Position();
  EXPECT_EQ(at.x, -Rect().GetRect().width) << "just left of the screen";
  EXPECT_GE(at.y, 0.0F);
  EXPECT_LE(at.y, 1000.0F - Rect().GetRect().height) << "within the screen's height";
}

TEST_F(FlyRewardSystemTest, MissWithoutAForcedShowNeverShows) {
  misc->MaxTimeFlyRewardShowMiss = 0;
  for (int i = 0; i < 5; ++i) Show(false);
  EXPECT_FALSE(system->IsShowing());
  EXPECT_EQ(system->CountTimeShowMiss(), 5);
}

TEST_F(FlyRewardSystemTest, MissingAdDoesNotSwitchTheFeatureOffForTheVisit) {
  ads->rewardedReady = false;
  Show(true);
  EXPECT_FALSE(system->IsShowing()) << "nothing shown, nothing counted as shown";
  ads->rewardedReady = true;
  Show(true);
  EXPECT_TRUE(system->IsShowing());
}

TEST_F(FlyRewardSystemTest, DriftsUpAndRightThenBouncesOffTheEdges) {
  Show(true);
  // A low start: from high on the left edge the button leaves by the top
  // before it has been wholly inside once, and never bounces.
  Rect().SetPosition({-Rect().GetRect().width, 100.0F, 0.0F});
  const glm::vec3 start = Rect().Position();
  Frame(10);
  EXPECT_GT(Rect().Position().x, start.x);
  EXPECT_GT(Rect().Position().y, start.y);
  EXPECT_GT(system->FlyDirection().x, 0.0F);
  EXPECT_GT(system->FlyDirection().y, 0.0F);
  bool bounced = false;
  for (int i = 0; i < 600 && !bounced; ++i) {
    Frame();
    bounced = system->FlyDirection().x < 0.0F || system->FlyDirection().y < 0.0F;
  }
  EXPECT_TRUE(bounced);
  EXPECT_NEAR(glm::length(system->FlyDirection()), 1.0F, 1e-4);
}

TEST_F(FlyRewardSystemTest, RewardedTapAddsCoinsAndHidesTheButton) {
  Show(true);
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  const int before = inventory->GetCurrencyValue("Coin");
  system->OnClickAdsButton();
  Frame(120);
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("Fly_Reward"));
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), before + 40);
  EXPECT_FALSE(system->IsShowing());
  EXPECT_FALSE(system->View()->GetGameObject().ActiveSelf());
}

// The system lives in a scene; the ad and the button's template load belong
// to the app and may finish after the scene has ended.
TEST_F(FlyRewardSystemTest, ALoadOrAnAdFinishingAfterTheSystemEndedChangesNothing) {
  platform::Task<> drawing = system->ShowFlyReward(false, true);
  ASSERT_FALSE(drawing.IsDone()) << "the button's template is still loading";
  system.reset();
  Frame(10);
  EXPECT_TRUE(drawing.IsDone());

  system = project->Container().Instantiate<FlyRewardSystem>();
  Show(true);
  auto inventory = Resolve<halvane::HalvaneInventoryDataController>();
  const int before = inventory->GetCurrencyValue("Coin");
  ads->holdResult = true;
  system->OnClickAdsButton();
  system.reset();
  ads->Close(true);
  Frame(120);
  EXPECT_THAT(ads->shown, ::testing::ElementsAre("Fly_Reward"));
  EXPECT_EQ(inventory->GetCurrencyValue("Coin"), before) << "no reward for a system that is gone";
  EXPECT_TRUE(platform::LogConsole::Instance().Unhandled().empty());
}

TEST_F(FlyRewardSystemTest, ScreenOutsideTheListHidesTheButton) {
  Show(true);
  auto other = project->Container().Instantiate<NotificationPopupPresenter>();
  Resolve<platform::SignalBus>()->Fire(corbelin::ScreenShowSignal{other});
  EXPECT_FALSE(system->IsShowing());
  EXPECT_FALSE(system->View()->GetGameObject().ActiveSelf());
  const glm::vec3 stopped = Rect().Position();
  Frame(5);
  EXPECT_EQ(Rect().Position(), stopped) << "the drift ended";
}

}  // namespace
}  // namespace pellucor

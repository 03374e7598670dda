/*
 * Checks which screen presenters the daily reward treats as home screens. Both template home
 * presenters and a class derived from one must be accepted, while a presenter that merely shares
 * the simple home's view must be refused, so the answer has to follow the presenter's type and not
 * the type of its view.
 */
#include "halvane/daily_reward/halvane_daily_reward_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"

namespace halvane {
namespace {

// Adds nothing to its base, so it can be accepted only through inheritance; a comparison of exact
// types would refuse it.
class GameHomeOnTheSimpleHome : public HalvaneHomeSimpleScreenPresenter {
 public:
  using HalvaneHomeSimpleScreenPresenter::HalvaneHomeSimpleScreenPresenter;
};

// Same view as the simple home, but not a home screen.
class NotAHomeOverTheSameView : public HalvaneBaseScreenPresenter<HalvaneHomeSimpleScreenView> {
 public:
  using HalvaneBaseScreenPresenter::HalvaneBaseScreenPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

TEST(HalvaneDailyRewardTraitsTest, TheTemplateHomeScreensAndTheirSubclassesAreHomeScreens) {
  auto bus = std::make_shared<platform::SignalBus>();
  platform::DiContainer container;
  const HalvaneHomeSimpleScreenPresenter simple(bus, container);
  const HalvaneHomeTapToPlayScreenPresenter tapToPlay(bus, nullptr, container);
  const GameHomeOnTheSimpleHome derived(bus, container);
  const NotAHomeOverTheSameView other(bus);
  EXPECT_TRUE(HalvaneDailyRewardTraits::IsHomeScreen(simple));
  EXPECT_TRUE(HalvaneDailyRewardTraits::IsHomeScreen(tapToPlay));
  EXPECT_TRUE(HalvaneDailyRewardTraits::IsHomeScreen(derived));
  EXPECT_FALSE(HalvaneDailyRewardTraits::IsHomeScreen(other));
}

}  // namespace
}  // namespace halvane

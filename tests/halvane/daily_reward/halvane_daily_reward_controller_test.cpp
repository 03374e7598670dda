// The daily-reward calendar over the player-data store and a hand-moved
// clock: one day per 24 hours since the last unlock, all claimable days
// paid at once, a restart once everything was claimed, and a stored
// calendar that follows a day table changed by a content update.

#include "halvane/daily_reward/halvane_daily_reward_controller.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "halvane/support/template_world.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using S = RewardStatus;
using namespace std::chrono_literals;

// Four days: coins, coins and an item, coins, an item.
constexpr const char* kFourDays =
    "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n"
    "1,,Coin,100,icon_coin,,,TRUE,TRUE\n"
    "2,,Coin,200,icon_coin,,,TRUE,TRUE\n"
    ",,skin_tabby,0,skin_tabby,,,FALSE,FALSE\n"
    "3,,Coin,300,icon_coin,,,TRUE,TRUE\n"
    "4,,skin_calico,0,skin_calico,,,FALSE,FALSE\n";

class DailyRewardControllerTest : public ::testing::Test {
 protected:
  // One start of the app over the same folder, with the given day table.
  std::unique_ptr<testing::TemplateWorld> Start(const std::string& days = kFourDays) {
    auto world = std::make_unique<testing::TemplateWorld>(dir.Path(), testing::TableTexts{{"HalvaneDailyReward", days}});
    world->Start();
    world->LoadTables();
    return world;
  }
  static void Check(HalvaneDailyRewardController& calendar) {
    platform::Task<> checking = calendar.CheckRewardStatus();
    ASSERT_TRUE(checking.IsDone());
    checking.Result();
  }
  platform::DateTime Now() const { return platform::DateTime::LocalNow(*clock); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  platform::TempDir dir{"halvane-daily-reward"};
};

TEST_F(DailyRewardControllerTest, OneDayUnlocksPerTwentyFourHoursSinceTheLastUnlock) {
  clock->SetLocalOffset(120min);
  auto world = Start();
  auto calendar = world->Resolve<HalvaneDailyRewardController>();
  EXPECT_THAT(calendar->Record()->RewardStatus, ::testing::IsEmpty());
  EXPECT_EQ(calendar->GetCurrentDayIndex(), -1);

  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Locked, S::Locked, S::Locked))
      << "a new record restarts the calendar at its first check";
  const platform::DateTime firstUnlock = Now();
  EXPECT_EQ(calendar->Record()->LastRewardedDate, firstUnlock);
  EXPECT_EQ(calendar->Record()->LastRewardedDate.Kind(), platform::DateTimeKind::Local);
  EXPECT_TRUE(calendar->CanClaimReward());

  clock->Advance(23h + 59min);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Locked, S::Locked, S::Locked));
  EXPECT_EQ(calendar->Record()->LastRewardedDate, firstUnlock);

  clock->Advance(1min);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Unlocked, S::Locked, S::Locked))
      << "unclaimed days stay claimable";
  EXPECT_EQ(calendar->Record()->LastRewardedDate, Now());

  clock->Advance(72h);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Unlocked, S::Unlocked, S::Locked))
      << "three days away unlock one day";
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Unlocked, S::Unlocked, S::Locked));

  // A clock set back unlocks nothing until real time catches up.
  clock->SetUtc(clock->UtcNow() - 48h);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Unlocked, S::Unlocked, S::Locked));
}

TEST_F(DailyRewardControllerTest, TheCalendarWaitsAtItsEndForTheClaimThenRestartsADayAfterTheLastUnlock) {
  auto world = Start();
  auto calendar = world->Resolve<HalvaneDailyRewardController>();
  calendar->Record()->RewardStatus = {S::Claimed, S::Claimed, S::Claimed, S::Unlocked};
  calendar->Record()->LastRewardedDate = Now();
  for (int day = 0; day < 3; ++day) {
    clock->Advance(25h);
    Check(*calendar);
  }
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Claimed, S::Unlocked))
      << "nothing changes while the last day waits";
  EXPECT_EQ(calendar->GetCurrentDayIndex(), 3) << "with no locked day the current day is the last";

  calendar->ClaimAllAvailableReward({}, "");
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Locked, S::Locked, S::Locked))
      << "the last unlock is long past, so the check after the claim restarts";

  calendar->Record()->RewardStatus = {S::Claimed, S::Claimed, S::Claimed, S::Claimed};
  calendar->Record()->LastRewardedDate = Now();
  clock->Advance(23h);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Claimed, S::Claimed));
  clock->Advance(1h);
  Check(*calendar);
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Unlocked, S::Locked, S::Locked, S::Locked));
}

TEST_F(DailyRewardControllerTest, TheCurrentDayIsTheLastOneReached) {
  auto world = Start();
  auto calendar = world->Resolve<HalvaneDailyRewardController>();
  struct Case {
    std::vector<S> statuses;
    int currentDayIndex;
  };
  const std::vector<Case> cases = {
      {{S::Unlocked, S::Unlocked, S::Locked, S::Locked}, 1},
      {{S::Claimed, S::Unlocked, S::Locked, S::Locked}, 1},
      {{S::Claimed, S::Claimed, S::Locked, S::Locked}, 1},
      {{S::Locked, S::Locked, S::Locked, S::Locked}, -1},
      {{S::Claimed, S::Claimed, S::Claimed, S::Claimed}, 3},
      {{S::Claimed, S::Locked, S::Unlocked, S::Locked}, 0},  // an early take does not move the current day
  };
  for (const Case& c : cases) {
    calendar->Record()->RewardStatus = c.statuses;
    EXPECT_EQ(calendar->GetCurrentDayIndex(), c.currentDayIndex) << ::testing::PrintToString(c.statuses);
  }
}

TEST_F(DailyRewardControllerTest, AClaimPaysEveryClaimableDayAtOnceAndIsStored) {
  {
    auto world = Start();
    auto calendar = world->Resolve<HalvaneDailyRewardController>();
    auto inventory = world->Inventory();
    const int coins = inventory->GetCurrencyValue();
    calendar->Record()->RewardStatus = {S::Claimed, S::Unlocked, S::Unlocked, S::Locked};
    const std::uint64_t commits = world->prefs->CommitCount();
    calendar->ClaimAllAvailableReward({}, "");
    EXPECT_EQ(world->prefs->CommitCount() - commits, 1U) << "two days, their coins and a skin in one write";
    EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Claimed, S::Locked));
    EXPECT_EQ(inventory->GetCurrencyValue(), coins + 200 + 300) << "days 2 and 3, day 1 not again";
    EXPECT_EQ(inventory->GetItemData("skin_tabby")->CurrentStatus, Status::Owned);
    EXPECT_NE(inventory->GetItemData("skin_calico")->CurrentStatus, Status::Owned);
    EXPECT_FALSE(calendar->CanClaimReward());

    calendar->ClaimAllAvailableReward({}, "");
    EXPECT_EQ(inventory->GetCurrencyValue(), coins + 500) << "a claim with nothing claimable pays nothing";

    calendar->UnlockDailyReward(4);
    EXPECT_EQ(calendar->GetDateRewardStatus(4), S::Unlocked);
    EXPECT_THROW(calendar->UnlockDailyReward(5), std::out_of_range);
    EXPECT_THROW(calendar->GetDateRewardStatus(0), std::out_of_range);
    world->SaveAll();
  }
  auto again = Start();
  auto calendar = again->Resolve<HalvaneDailyRewardController>();
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Claimed, S::Unlocked));
  EXPECT_EQ(calendar->GetFirstTimeOpenedDate(), calendar->Record()->FirstTimeOpenedDate);
}

TEST_F(DailyRewardControllerTest, TheFirstOpenedDateIsKeptAcrossStarts) {
  platform::DateTime first;
  {
    auto world = Start();
    first = world->Resolve<HalvaneDailyRewardController>()->GetFirstTimeOpenedDate();
    EXPECT_EQ(first, Now());
    world->SaveAll();
  }
  clock->Advance(50h);
  auto again = Start();
  EXPECT_EQ(again->Resolve<HalvaneDailyRewardController>()->GetFirstTimeOpenedDate(), first);
}

// A content update can change the number of days under a stored calendar.
TEST_F(DailyRewardControllerTest, TheStoredCalendarFollowsTheDayTableAndNoClaimedDayLosesItsRewards) {
  constexpr const char* kThreeDays =
      "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n"
      "1,,Coin,100,,,,TRUE,TRUE\n"
      "2,,Coin,200,,,,TRUE,TRUE\n"
      "3,,Coin,300,,,,TRUE,TRUE\n";
  {
    auto world = Start(kThreeDays);
    auto calendar = world->Resolve<HalvaneDailyRewardController>();
    calendar->Record()->RewardStatus = {S::Claimed, S::Claimed, S::Unlocked};
    calendar->Record()->LastRewardedDate = Now();
    world->SaveAll();
  }
  {
    // One more day shipped: it is Locked until the calendar reaches it.
    auto world = Start(kFourDays);
    auto calendar = world->Resolve<HalvaneDailyRewardController>();
    EXPECT_EQ(calendar->GetDateRewardStatus(4), S::Locked) << "asked before any check";
    Check(*calendar);
    EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Unlocked, S::Locked));
    clock->Advance(24h);
    Check(*calendar);
    EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Unlocked, S::Unlocked));
    world->SaveAll();
  }
  {
    // Back to three days: the dropped day 4 had no rewards left to pay;
    // day 3 is still paid.
    auto world = Start(kThreeDays);
    auto calendar = world->Resolve<HalvaneDailyRewardController>();
    const int coins = world->Inventory()->GetCurrencyValue();
    Check(*calendar);
    EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Unlocked));
    calendar->ClaimAllAvailableReward({}, "");
    EXPECT_EQ(world->Inventory()->GetCurrencyValue(), coins + 300);
  }
  {
    // Claimed before any check: a day whose row is gone keeps its status
    // instead of being marked Claimed unpaid.
    auto world = Start(kThreeDays);
    auto calendar = world->Resolve<HalvaneDailyRewardController>();
    calendar->Record()->RewardStatus = {S::Claimed, S::Unlocked, S::Claimed, S::Unlocked};
    const int coins = world->Inventory()->GetCurrencyValue();
    EXPECT_NO_THROW(calendar->ClaimAllAvailableReward({}, ""));
    EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Claimed, S::Claimed, S::Unlocked));
    EXPECT_EQ(world->Inventory()->GetCurrencyValue(), coins + 200);
    EXPECT_THAT(world->log->Texts("error"), ::testing::Contains(::testing::HasSubstr("no day 4")));
  }
}

TEST_F(DailyRewardControllerTest, AnEmptyDayTableLeavesTheCalendarAlone) {
  auto world = Start("Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,ShowValue\n");
  auto calendar = world->Resolve<HalvaneDailyRewardController>();
  EXPECT_NO_THROW(Check(*calendar));
  EXPECT_THAT(calendar->Record()->RewardStatus, ::testing::IsEmpty());
  EXPECT_FALSE(calendar->CanClaimReward());
  calendar->Record()->RewardStatus = {S::Claimed, S::Unlocked};
  clock->Advance(30h);
  EXPECT_NO_THROW(Check(*calendar));
  EXPECT_THAT(calendar->Record()->RewardStatus, ElementsAre(S::Claimed, S::Unlocked))
      << "a stored calendar is kept for a table that comes back";
}

TEST(DailyRewardDataTest, StatusesAreStoredAsNumbersAndAnUnknownOneIsRefused) {
  HalvaneDailyRewardData data;
  data.RewardStatus = {S::Claimed, S::Unlocked, S::Locked};
  const nlohmann::json json = data;
  EXPECT_EQ(json.at("RewardStatus"), nlohmann::json::parse("[2,1,0]"));
  HalvaneDailyRewardData back = json.get<HalvaneDailyRewardData>();
  EXPECT_EQ(back.RewardStatus, data.RewardStatus);
  EXPECT_EQ(back.LastRewardedDate, platform::DateTime()) << "a new record holds the minimum date";
  nlohmann::json bad = json;
  bad["RewardStatus"] = nlohmann::json::parse("[1,7]");
  EXPECT_ANY_THROW(bad.get<HalvaneDailyRewardData>());
}

}  // namespace
}  // namespace halvane

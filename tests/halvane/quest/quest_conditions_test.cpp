// The condition kinds evaluated by their handlers: counting kinds count only
// while their handler lives, calendar kinds compare the UTC day, week (from
// Sunday) and month with their first start, time kinds compare strictly,
// and state kinds read the template's controllers.

#include "halvane/quest/quest_conditions.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "halvane/high_score/halvane_high_score_data_controller.h"
#include "halvane/high_score/new_high_score_signal.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/quest/halvane_quest_blueprint.h"
#include "halvane/support/quest_world.h"
#include "platform/di/signal_bus_installer.h"

namespace halvane {
namespace {

using namespace std::chrono;
using Handler = ICondition::IProgress::IHandler;
using testing::UtcAt;

// Boots a world with no quest rows, so each handler under test is one that Start makes from a
// cell. NewHighScoreSignal is declared before any test submits a score.
class QuestConditionsTest : public testing::QuestWorld {
 protected:
  QuestConditionsTest() {
    Boot("");
    platform::DeclareSignal<NewHighScoreSignal>(*world->container);
  }

  // A live handler of the condition in `cell` (a kind-tagged cell).
  std::shared_ptr<Handler> Start(const std::string& cell) {
    // The text before the colon names the condition kind and the JSON after it fills the fields.
    // The condition then makes its progress object, and that names the handler type to create.
    auto condition = corbelin::blueprint::TypeConverterCache::Shared()
                         .GetConverter<std::shared_ptr<ICondition>>()
                         ->ConvertFromString(cell);
    auto progress = condition->SetupProgress();
    auto handler = progress->HandlerType().create(*scene);
    // Condition and progress are both set before Initialize, so the handler starts with its target
    // and its count in place. Each setter throws on an object of another kind.
    handler->Condition(condition);
    handler->Progress(progress);
    handler->Initialize();
    // Kept until the test ends, so a handler goes on living even when the caller drops the
    // returned pointer.
    handlers_.push_back(handler);
    return handler;
  }
  static bool Satisfied(const std::shared_ptr<Handler>& handler) {
    return ConditionHandlerExtensions::IsSatisfied(*handler);
  }
  // A negative amount spends, since the sum is passed on as the new balance.
  void Earn(int amount, const std::string& currency = "Coin") {
    auto inventory = world->Inventory();
    inventory->UpdateCurrency(inventory->GetCurrencyValue(currency) + amount, currency);
  }

 private:
  std::vector<std::shared_ptr<Handler>> handlers_;
};

TEST_F(QuestConditionsTest, CollectCurrencyCountsEveryChangeOfItsCurrencyWithItsSign) {
  auto earned = Start(R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})");
  Earn(60);
  Earn(50);
  EXPECT_EQ(earned->CurrentProgress(), 110.0F);
  EXPECT_TRUE(Satisfied(earned));

  // Started after 110 coins were already earned, yet it counts from 0: 60 - 30 + 50 = 80. Spending
  // lowers the count, and the 500 of Temp_Coin belong to another currency.
  auto spent = Start(R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})");
  Earn(60);
  Earn(-30);
  Earn(50);
  Earn(500, "Temp_Coin");
  EXPECT_EQ(spent->CurrentProgress(), 80.0F);
  EXPECT_EQ(spent->MaxProgress(), 100.0F);
  EXPECT_FALSE(Satisfied(spent));

  // The pointer is still held, so the count can be read after Dispose. Had the handler gone on
  // listening, the next 100 coins would have made it 180.
  spent->Dispose();
  Earn(100);
  EXPECT_EQ(spent->CurrentProgress(), 80.0F) << "a disposed handler counts nothing";
}

TEST_F(QuestConditionsTest, CalendarKindsWaitForALaterUtcDayWeekOrMonth) {
  // The handler starts at start; notYet lies in the same calendar period, and satisfied is the
  // first instant of the next one.
  struct Case {
    const char* cell;
    platform::SystemTime start;
    platform::SystemTime notYet;
    platform::SystemTime satisfied;
  };
  const auto sec = [](year_month_day date, int h, int m, int s = 0) { return UtcAt(date, h, m) + seconds(s); };
  // The kinds look at calendar borders, not at time passed: one minute from 23:59 to midnight
  // makes a new day, while 23 hours 58 minutes inside one day do not. Likewise Saturday 23:00 to
  // Sunday 00:00 is a new week. December to January checks that a month number falling from 12 to
  // 1 still counts as later.
  const Case cases[] = {
      {"NewDay:{}", sec(year{2024} / June / 3, 23, 59), sec(year{2024} / June / 3, 23, 59, 59),
       sec(year{2024} / June / 4, 0, 0)},
      {"NewDay:{}", sec(year{2024} / June / 4, 0, 1), sec(year{2024} / June / 4, 23, 59),
       sec(year{2024} / June / 5, 0, 0)},
      // 8 June 2024 is a Saturday.
      {"NewWeek:{}", sec(year{2024} / June / 8, 23, 0), sec(year{2024} / June / 8, 23, 59),
       sec(year{2024} / June / 9, 0, 0)},
      {"NewWeek:{}", sec(year{2024} / June / 9, 0, 1), sec(year{2024} / June / 15, 23, 59),
       sec(year{2024} / June / 16, 0, 0)},
      {"NewMonth:{}", sec(year{2024} / December / 31, 12, 0), sec(year{2024} / December / 31, 23, 59),
       sec(year{2025} / January / 1, 0, 0)},
      {"NewMonth:{}", sec(year{2024} / March / 15, 12, 0), sec(year{2024} / March / 31, 23, 59),
       sec(year{2024} / April / 1, 0, 0)},
  };
  for (const Case& c : cases) {
    // The clock is set before the handler starts, because that moment decides the day, week or
    // month it compares with.
    SetNow(c.start);
    auto handler = Start(c.cell);
    SetNow(c.notYet);
    EXPECT_EQ(handler->CurrentProgress(), 0.0F) << c.cell;
    // Only the clock moves between the reads, with no frame or signal, so progress has to be
    // worked out when it is asked for.
    SetNow(c.satisfied);
    EXPECT_EQ(handler->CurrentProgress(), 1.0F) << c.cell;
    EXPECT_EQ(handler->MaxProgress(), 1.0F);
  }
}

TEST_F(QuestConditionsTest, TimeKindsCompareStrictlyWithTheTableTimesAsUtc) {
  const platform::SystemTime begin = UtcAt(year{2024} / June / 10, 8, 0);
  const platform::SystemTime end = UtcAt(year{2024} / June / 20, 8, 0);
  // Each bound is written once with a trailing Z and once without, and both forms must mean the
  // same UTC instant.
  auto after = Start(R"(AfterTime:{"Begin":"2024-06-10T08:00:00"})");
  auto before = Start(R"(BeforeTime:{"End":"2024-06-20T08:00:00Z"})");
  auto range = Start(R"(InTimeRange:{"Begin":"2024-06-10T08:00:00Z","End":"2024-06-20T08:00:00"})");
  struct Case {
    platform::SystemTime now;
    float after, before, range;
  };
  // At exactly begin, after is still 0, and at exactly end, before is already 0. The range is 1
  // only strictly between the two.
  for (const Case& c : {Case{begin - seconds(1), 0, 1, 0}, Case{begin, 0, 1, 0}, Case{begin + seconds(1), 1, 1, 1},
                        Case{end - seconds(1), 1, 1, 1}, Case{end, 1, 0, 0}}) {
    SetNow(c.now);
    EXPECT_EQ(after->CurrentProgress(), c.after);
    EXPECT_EQ(before->CurrentProgress(), c.before);
    EXPECT_EQ(range->CurrentProgress(), c.range);
  }
}

TEST_F(QuestConditionsTest, StateKindsReadTheTemplateControllers) {
  auto ads = world->Resolve<HalvaneAdsController>();
  // Ten ads watched before the condition starts must not count: a new condition for three ads
  // still stands at 0.
  for (int i = 0; i < 10; ++i) ads->UpdateWatchedRewardedAds();
  auto watch = Start(R"(WatchAdCount:{"Count":3})");
  EXPECT_EQ(watch->CurrentProgress(), 0.0F);
  EXPECT_EQ(watch->MaxProgress(), 3.0F);
  ads->UpdateWatchedInterstitialAds();
  for (int i = 0; i < 3; ++i) ads->UpdateWatchedRewardedAds();
  EXPECT_TRUE(Satisfied(watch)) << "13 rewarded ads; interstitials do not count";

  EXPECT_TRUE(Satisfied(Start("ReachHighScore:{}"))) << "the all-time best of DEFAULT against 0";
  auto score = Start(R"(ReachHighScore:{"Key":"race","Type":0,"HighScore":10})");
  EXPECT_FALSE(Satisfied(score));
  world->Resolve<HalvaneHighScoreDataController>()->SubmitScore("race", 12);
  // Progress is the score itself and is not cut off at the target, so 12 against 10 reads 12.
  EXPECT_EQ(score->CurrentProgress(), 12.0F);
  EXPECT_TRUE(Satisfied(score));

  // Progress here is a yes or no: 0 below the level and 1 once it is reached, never the level
  // number.
  auto level = Start(R"(ReachLevel:{"Level":5})");
  EXPECT_EQ(level->CurrentProgress(), 0.0F);
  world->Levels()->SelectLevel(5);
  EXPECT_EQ(level->CurrentProgress(), 1.0F);
}

TEST_F(QuestConditionsTest, AHandlerTakesOnlyItsOwnConditionAndProgressClasses) {
  auto level = corbelin::blueprint::TypeConverterCache::Shared()
                   .GetConverter<std::shared_ptr<ICondition>>()
                   ->ConvertFromString(R"(ReachLevel:{"Level":5})");
  auto day = corbelin::blueprint::TypeConverterCache::Shared()
                 .GetConverter<std::shared_ptr<ICondition>>()
                 ->ConvertFromString("NewDay:{}");
  // Made by the ReachLevel progress, so it takes only that kind. The mismatch must throw when the
  // object is assigned, before Initialize or any read of the progress.
  auto handler = level->SetupProgress()->HandlerType().create(*scene);
  EXPECT_THROW(handler->Condition(day), std::invalid_argument);
  EXPECT_THROW(handler->Progress(day->SetupProgress()), std::invalid_argument);
}

}  // namespace
}  // namespace halvane

// The quest engine installed into a scene: quests move through their
// statuses frame by frame, announce each change, pay their rewards once,
// reset on the UTC calendar, and keep their progress across restarts. With
// the feature switch off nothing is bound.

#include "halvane/quest/halvane_quest_manager.h"

#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "halvane/quest/quest_conditions.h"
#include "halvane/support/quest_world.h"

namespace halvane {
namespace {

using namespace std::chrono;
using testing::QuestRow;
using testing::UtcAt;

const char* const kCoin = R"(Currency:{"Id":"Coin","Value":50})";

class QuestManagerTest : public testing::QuestWorld {
 protected:
  int Coins() { return world->Inventory()->GetCurrencyValue("Coin"); }
  // Steps frames only while the task is unfinished, at most 600 of them. A collection that
  // finishes at once therefore advances no quest, which the status checks right after a call rely
  // on. The fatal assertion leaves this helper, not the calling test.
  void Collect(const std::string& id) {
    platform::Task<> collecting = Quest(id)->CollectReward();
    for (int i = 0; i < 600 && !collecting.IsDone(); ++i) Frames(1);
    ASSERT_TRUE(collecting.IsDone());
    collecting.Result();
  }
};

// The status numbers add up from 1 for started, 2 for shown, 4 for completed and 8 for collected.
// An empty start and show list gives 3 at boot, the first frame adds 4 to make 7, and collecting
// adds 8 to make 15.
TEST_F(QuestManagerTest, AQuestWithoutConditionsCompletesInItsFirstFrameAndPaysOnce) {
  Boot(QuestRow("free", "", kCoin, "", "", ""));
  EXPECT_EQ(StatusOf("free"), 3);
  const int before = Coins();
  Collect("free");
  EXPECT_EQ(Coins(), before) << "an uncompleted quest pays nothing";
  EXPECT_EQ(StatusOf("free"), 3);

  Frames(1);
  // Each entry is the quest id and its new status, and a call reports the changes since the
  // previous call.
  EXPECT_EQ(Changes(), std::vector<std::string>{"free:7"});
  Collect("free");
  EXPECT_EQ(StatusOf("free"), 15);
  EXPECT_EQ(Coins(), before + 50);
  Collect("free");
  EXPECT_EQ(Coins(), before + 50) << "a second collection pays nothing";
  Frames(3);
  EXPECT_TRUE(Changes().empty()) << "collecting fires no change";
}

TEST_F(QuestManagerTest, StartShowAndCompleteFollowTheirListsWithinOneFrame) {
  // Start holds at once (a best score of 0 is reached), show waits for level 3.
  Boot(QuestRow("quick", "", kCoin, "ReachHighScore:{}", "", "") +
       QuestRow("unseen", "", kCoin, "ReachHighScore:{}", R"(ReachLevel:{"Level":3})", ""));
  // Only the show list is empty, so the quest boots as shown but not started.
  EXPECT_EQ(StatusOf("quick"), 2);
  EXPECT_EQ(StatusOf("unseen"), 0);
  Frames(1);
  // "quick" goes 2, 3, 7 and "unseen" goes 0, 1, 5 in the same frame. The first quest finishes all
  // its steps before the second one begins.
  EXPECT_EQ(Changes(), (std::vector<std::string>{"quick:3", "quick:7", "unseen:1", "unseen:5"}))
      << "started, then completed, each announced before the next step";

  Collect("unseen");
  EXPECT_EQ(StatusOf("unseen"), 5) << "a quest completed before it is shown cannot be collected";
  // Level 3 meets the show condition, which adds 2 to the 5 already reached.
  world->Levels()->SelectLevel(3);
  Frames(1);
  EXPECT_EQ(Changes(), std::vector<std::string>{"unseen:7"});
  Collect("unseen");
  EXPECT_EQ(StatusOf("unseen"), 15);
}

TEST_F(QuestManagerTest, ADailyQuestStartsAfreshOnTheNextUtcDayUnlessItWaitsForCollection) {
  // One hour before midnight UTC, so the reset below can only come from the change of date, not
  // from a full day passing.
  SetNow(UtcAt(year{2024} / June / 3, 23, 0));
  const std::string collect = R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})";
  // The gain of 150 coins below completes the two quests that need 100 and leaves "open" short of
  // its 1000.
  Boot(QuestRow("open", "Daily", kCoin, "", "", R"(CollectCurrency:{"CurrencyId":"Coin","Count":1000})", "NewDay:{}") +
       QuestRow("done", "Daily", kCoin, "", "", collect, "NewDay:{}") +
       QuestRow("claimed", "Daily", kCoin, "", "", collect, "NewDay:{}"));
  auto progressOf = [&](const std::string& id) {
    // A missing entry or one of another type throws here, since both at() and a reference cast
    // fail with an exception.
    return dynamic_cast<CollectCurrencyCondition::Progress&>(*Quest(id)->Progress->CompleteProgress.at(0)).Count;
  };
  // The call sets a new total, so adding 150 to the present amount makes a gain of 150, which is
  // what the condition counts.
  world->Inventory()->UpdateCurrency(Coins() + 150, "Coin");
  EXPECT_EQ(progressOf("open"), 150);
  Frames(1);
  Collect("claimed");
  // Kept so that a reset can be seen as a change of object, not just of values.
  auto openBefore = Quest("open");
  EXPECT_EQ(StatusOf("open"), 3);
  EXPECT_EQ(StatusOf("done"), 7);
  EXPECT_EQ(StatusOf("claimed"), 15);

  SetNow(UtcAt(year{2024} / June / 3, 23, 59));
  Frames(1);
  EXPECT_EQ(Quest("open"), openBefore) << "still the same day";

  SetNow(UtcAt(year{2024} / June / 4, 0, 0));
  Frames(1);
  EXPECT_NE(Quest("open"), openBefore) << "in progress: replaced";
  EXPECT_EQ(progressOf("open"), 0);
  EXPECT_EQ(StatusOf("open"), 3);
  EXPECT_EQ(StatusOf("claimed"), 3) << "collected: replaced";
  EXPECT_EQ(StatusOf("done"), 7) << "waiting for its collection: kept";
  EXPECT_EQ(world->Resolve<HalvaneQuestProgress>()->Storage.at("open"), Quest("open")->Progress)
      << "the record holds the fresh quest";

  Collect("done");
  EXPECT_EQ(StatusOf("done"), 15);
  Frames(1);
  // The date had already changed while it waited, so collecting was all that held the reset back;
  // no further day is needed.
  EXPECT_EQ(StatusOf("done"), 3) << "replaced in the frame after its collection";
}

// Quests are stepped in table order, so "first" is already complete when "second" is checked, and
// "count" then sees two completions, all in one frame. A quest placed earlier in the table would
// not see them yet.
TEST_F(QuestManagerTest, QuestConditionsFollowOtherQuestsInTableOrder) {
  Boot(QuestRow("first", "Daily", kCoin, "", "", "") +
       QuestRow("second", "", kCoin, "", "", R"(CompleteQuest:{"QuestId":"first"})") +
       QuestRow("count", "", kCoin, "", "", R"(CompleteQuestCount:{"Count":2})") +
       QuestRow("tagged", "", kCoin, "", "", R"(CompleteQuestCount:{"Tag":"Daily","Count":2})"));
  Frames(1);
  EXPECT_EQ(Changes(), (std::vector<std::string>{"first:7", "second:7", "count:7"}))
      << "two completions counted within the frame; only one of them tagged Daily";
  EXPECT_EQ(dynamic_cast<CompleteQuestCountCondition::Progress&>(
                *Quest("tagged")->Progress->CompleteProgress.at(0)).Count,
            1);
}

TEST_F(QuestManagerTest, ProgressAndStartTimesSurviveARestart) {
  SetNow(UtcAt(year{2024} / June / 3, 23, 0));
  Boot(QuestRow("coins", "", kCoin, "", "", R"(CollectCurrency:{"CurrencyId":"Coin","Count":100})", "NewDay:{}"));
  world->Inventory()->UpdateCurrency(Coins() + 40, "Coin");
  Frames(1);
  Restart();
  auto quest = Quest("coins");
  // The 40 coins were gained before the restart, so this value must come from the stored record.
  EXPECT_EQ(dynamic_cast<CollectCurrencyCondition::Progress&>(*quest->Progress->CompleteProgress.at(0)).Count, 40);
  auto& day = dynamic_cast<NewDayCondition::Progress&>(*quest->Progress->ResetProgress.at(0));
  // Stops the test before the empty optional would be dereferenced below.
  ASSERT_TRUE(day.StartTime.has_value());
  EXPECT_EQ(day.StartTime->Date(), year{2024} / June / 3) << "the start time is the first start's";
  SetNow(UtcAt(year{2024} / June / 4, 0, 0));
  Frames(1);
  EXPECT_EQ(dynamic_cast<CollectCurrencyCondition::Progress&>(*Quest("coins")->Progress->CompleteProgress.at(0)).Count,
            0)
      << "reset on the next day after the restart";
}

// The stored quest has two complete entries, but its row now has one condition. The quest is
// rebuilt from the row with a warning, and its neighbour in the table keeps its 7.
TEST_F(QuestManagerTest, AStoredQuestThatNoLongerMatchesItsRowStartsAfresh) {
  Boot(QuestRow("changed", "", kCoin, "", "", R"(ReachLevel:{"Level":9};ReachLevel:{"Level":8})") +
       QuestRow("other", "", kCoin, "", "", ""));
  Frames(1);
  Restart(QuestRow("changed", "", kCoin, "", "", R"(ReachLevel:{"Level":9})") + QuestRow("other", "", kCoin, "", "", ""));
  EXPECT_EQ(Quest("changed")->Progress->CompleteProgress.size(), 1U);
  EXPECT_EQ(StatusOf("changed"), 3);
  EXPECT_EQ(StatusOf("other"), 7) << "later quests keep their state";
  EXPECT_TRUE(world->log->Has("warning", "changed"));
}

// A quest may only refer to quests above it in the table. "early" breaks that rule, so it is
// logged as an error and left out, while "late" still gets its controller and completes.
TEST_F(QuestManagerTest, AQuestNamingALaterQuestGetsNoControllerAndTheRestRun) {
  Boot(QuestRow("early", "", kCoin, "", "", R"(CompleteQuest:{"QuestId":"late"})") +
       QuestRow("late", "", kCoin, "", "", ""));
  EXPECT_THROW(Manager()->GetController("early"), std::out_of_range);
  EXPECT_TRUE(world->log->Has("error", "early"));
  Frames(1);
  EXPECT_EQ(Changes(), std::vector<std::string>{"late:7"});
  EXPECT_EQ(Manager()->GetAllControllers().size(), 1U);
}

TEST_F(QuestManagerTest, HandlersLiveFromTheStartOfAQuestToItsCollection) {
  Boot(QuestRow("q", "", kCoin, R"(ReachLevel:{"Level":2})", "", R"(ReachLevel:{"Level":9})", "NewWeek:{}"));
  auto quest = Quest("q");
  EXPECT_THROW(quest->GetCompleteProgressHandlers(), std::logic_error) << "not started";
  // The show list is empty and adds no handler; the complete handlers do not exist before the
  // start.
  EXPECT_EQ(quest->GetAllProgressHandlers().size(), 2U) << "reset and start";
  // Level 9 meets the start condition of 2 and the complete condition of 9, so one frame takes the
  // quest from 2 to 7.
  world->Levels()->SelectLevel(9);
  Frames(1);
  EXPECT_EQ(StatusOf("q"), 7);
  auto handlers = quest->GetCompleteProgressHandlers();
  ASSERT_EQ(handlers.size(), 1U);
  EXPECT_EQ(handlers[0]->CurrentProgress(), 1.0F);
  Collect("q");
  EXPECT_THROW(quest->GetCompleteProgressHandlers(), std::logic_error) << "collected";
  // The reset handler has to stay after collection, because it decides when the quest begins
  // again.
  EXPECT_EQ(quest->GetAllProgressHandlers().size(), 1U) << "reset only";
}

TEST_F(QuestManagerTest, WithTheSwitchOffNothingIsBound) {
  // The last argument is the feature switch.
  Boot(QuestRow("free", "", kCoin, "", "", ""), false);
  EXPECT_EQ(scene->TryResolve<HalvaneQuestManager>(), nullptr);
  EXPECT_TRUE(world->Resolve<HalvaneQuestProgress>()->Storage.empty()) << "the record is still bound, and empty";
}

}  // namespace
}  // namespace halvane

// The quest table: kind-tagged reward and condition cells, ";" lists and tag
// sets, the cells that fail the whole table, the kinds of every listed
// class, and the state a new quest starts with.

#include "halvane/quest/halvane_quest_blueprint.h"

#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "halvane/quest/halvane_quest_progress.h"
#include "halvane/quest/quest_conditions.h"
#include "halvane/quest/quest_kinds.h"
#include "halvane/support/quest_world.h"
#include "halvane/support/template_world.h"
#include "support/family_scan.h"

namespace halvane {
namespace {

using testing::CsvCell;
using testing::kQuestHeader;
using testing::QuestRow;

// Puts the header in front, so tests write data rows only; an empty text gives a table without
// quests.
std::shared_ptr<HalvaneQuestBlueprint> Table(const std::string& rows) {
  return testing::TableFrom<HalvaneQuestBlueprint>(std::string(kQuestHeader) + rows);
}

// The arguments of QuestRow are the id, tags, rewards, start, show, complete and reset cells, in
// that order; the reset cell may be left out.
TEST(QuestBlueprintTest, CellsReadIntoTheirKindsInRowOrder) {
  auto table = Table(QuestRow("coins", "Daily;Chest", R"(Currency:{"Id":"Coin","Value":50,"Image":"icon_coin"})", "",
                              "", R"(CollectCurrency:{"CurrencyId":"Coin","Count":100};ReachLevel:{"Level":5})",
                              "NewDay:{}") +
                     QuestRow("later", "", R"(Currency:{"Id":"Gem","Value":1})", R"(ReachHighScore:{})",
                              R"(CompleteQuestCount:{"Tag":"Daily","Count":2})", R"(WatchAdCount:{"Count":3})"));
  std::vector<std::string> ids;
  for (const auto& [id, row] : *table) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"coins", "later"}));

  const QuestRecord& coins = table->GetDataById("coins");
  EXPECT_EQ(coins.Name, "Name coins");
  EXPECT_EQ(coins.Image, "img_coins");
  // A set compares in sorted order, so the cell "Daily;Chest" and the expectation match whatever
  // order the tags were written in.
  EXPECT_EQ(coins.Tags, (std::set<std::string>{"Chest", "Daily"}));
  EXPECT_TRUE(coins.HasTag("Chest"));
  EXPECT_FALSE(coins.HasTag("chest")) << "tags are case-sensitive";
  ASSERT_EQ(coins.Rewards.size(), 1U);
  // The lists hold base pointers, so the cast is what proves which class the kind before the colon
  // selected.
  auto reward = std::dynamic_pointer_cast<CurrencyReward>(coins.Rewards[0]);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->Id(), "Coin");
  EXPECT_EQ(reward->Value(), 50);
  EXPECT_EQ(reward->Image(), "icon_coin");
  ASSERT_EQ(coins.CompleteConditions.size(), 2U);
  // Conditions keep the order of the pieces in the cell: the currency condition at index 0, the
  // level condition at index 1.
  auto collect = std::dynamic_pointer_cast<CollectCurrencyCondition>(coins.CompleteConditions[0]);
  ASSERT_TRUE(collect);
  EXPECT_EQ(collect->CurrencyId, "Coin");
  EXPECT_EQ(collect->Count, 100);
  auto level = std::dynamic_pointer_cast<ReachLevelCondition>(coins.CompleteConditions[1]);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Level, 5);
  ASSERT_EQ(coins.ResetConditions.size(), 1U);
  EXPECT_TRUE(std::dynamic_pointer_cast<NewDayCondition>(coins.ResetConditions[0]));
  EXPECT_TRUE(coins.StartConditions.empty()) << "an empty cell is the empty list";

  const QuestRecord& later = table->GetDataById("later");
  EXPECT_EQ(later.Tags, std::set<std::string>{""}) << "an empty tags cell holds the empty text";
  EXPECT_TRUE(later.HasTag(""));
  EXPECT_FALSE(later.HasTag("Chest"));
  // The cell gave an empty object, so the three values below are the defaults of the class. Using
  // at(0) turns an empty list into an exception instead of undefined behaviour.
  auto score = std::dynamic_pointer_cast<ReachHighScoreCondition>(later.StartConditions.at(0));
  ASSERT_TRUE(score);
  EXPECT_EQ(score->Key, "DEFAULT");
  EXPECT_EQ(score->Type, HighScoreType::AllTime);
  EXPECT_EQ(score->HighScore, 0);
  auto count = std::dynamic_pointer_cast<CompleteQuestCountCondition>(later.ShowConditions.at(0));
  ASSERT_TRUE(count);
  EXPECT_EQ(count->Tag, std::optional<std::string>("Daily"));
  EXPECT_EQ(count->Count, 2);
}

TEST(QuestBlueprintTest, ABadConditionOrRewardCellFailsTheTableNamingTheMember) {
  struct Case {
    const char* what;
    std::string complete;
    // A valid reward by default, so that the complete cell is the only bad one in a row. The last
    // case turns this round: a valid NewDay:{} with a reward whose Value is text, and the error
    // must then name Rewards.
    std::string rewards = R"(Currency:{"Id":"Coin","Value":1})";
    const char* member = "CompleteConditions";
  };
  // One bad piece is enough: the second case has valid conditions on both sides of the empty piece
  // and must still fail.
  const Case cases[] = {
      {"kinds are case-sensitive", R"(Reachlevel:{"Level":5})"},
      {"an empty piece between two ;", R"(ReachLevel:{"Level":5};;NewDay:{})"},
      {"no colon", "ReachLevel"},
      {"a kind of no class", R"(Nothing:{"Level":5})"},
      {"a member of the wrong kind", R"(ReachLevel:{"Level":"five"})"},
      {"JSON that is no object", R"(ReachLevel:[5])"},
      {"a reward kind among conditions", R"(Currency:{"Id":"Coin"})"},
      {"a stored class name", R"(ReachLevel:{"Level":5,"$type":"NewDayCondition"})"},
      {"a bad reward", R"(NewDay:{})", R"(Currency:{"Value":"ten"})", "Rewards"},
  };
  for (const Case& c : cases) {
    try {
      Table(QuestRow("q", "", c.rewards, "", "", c.complete));
      // Not a fatal failure, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": the table was read";
    } catch (const corbelin::blueprint::BlueprintError& error) {
      // The error has to lead a table editor to the place: it must contain both the table's class
      // and the column's member name.
      EXPECT_THAT(error.what(), ::testing::HasSubstr("HalvaneQuestBlueprint")) << c.what;
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.member)) << c.what;
    }
  }
}

TEST(QuestBlueprintTest, EveryListedClassHasItsKindAndWritesBackToTheSameCell) {
  const std::map<std::string, std::string, std::less<>> conditionKinds = {
      {"AfterTime", "AfterTimeCondition"},
      {"BeforeTime", "BeforeTimeCondition"},
      {"CollectCurrency", "CollectCurrencyCondition"},
      {"CompleteQuest", "CompleteQuestCondition"},
      {"CompleteQuestCount", "CompleteQuestCountCondition"},
      {"InTimeRange", "InTimeRangeCondition"},
      {"NewDay", "NewDayCondition"},
      {"NewMonth", "NewMonthCondition"},
      {"NewWeek", "NewWeekCondition"},
      {"ReachHighScore", "ReachHighScoreCondition"},
      {"ReachLevel", "ReachLevelCondition"},
      {"WatchAdCount", "WatchAdCountCondition"},
  };
  // Maps with different comparators cannot be compared, so the expected map carries std::less<>
  // like the one returned by Kinds().
  EXPECT_EQ(HalvaneQuestBlueprint::JsonConverter<ICondition>().Kinds(), conditionKinds);
  EXPECT_EQ(HalvaneQuestBlueprint::JsonConverter<IReward>().Kinds(),
            (std::map<std::string, std::string, std::less<>>{{"Currency", "CurrencyReward"}}));
  // The kind is the class name with the suffix cut off, as in ReachLevelCondition to ReachLevel;
  // without the suffix nothing is cut.
  EXPECT_EQ(QuestKindOf("Special", "Condition"), "Special") << "a name without the suffix is its own kind";

  Table("");  // registers the table's converters
  auto& cache = corbelin::blueprint::TypeConverterCache::Shared();
  auto conditions = cache.GetConverter<QuestConditionList>();
  const std::string cell = R"(ReachLevel:{"Level":5};InTimeRange:{"Begin":"2024-06-01T00:00:00Z","End":"2024-07-01T00:00:00Z"})";
  // The round trip must give the same text, including the order of the JSON members, the spacing
  // and the ";" between pieces.
  EXPECT_EQ(conditions->ConvertToString(conditions->ConvertFromString(cell)), cell);
  auto tags = cache.GetConverter<std::set<std::string>>();
  // Tags come back sorted, not in the order written, because they pass through a set:
  // "Weekly;Chest" becomes "Chest;Weekly".
  EXPECT_EQ(tags->ConvertToString(tags->ConvertFromString("Weekly;Chest")), "Chest;Weekly");
}

// Guards against a condition or reward class that was written but never added to its kind list. A
// name present in only one of the two sets fails the comparison.
TEST(QuestBlueprintTest, EveryConcreteConditionAndRewardClassIsListed) {
  std::set<std::string> listed;
  // The generic lambda is called once for each type in the list and collects its kTypeName.
  QuestConditionKinds::ForEach([&]<class T>() { listed.insert(std::string(T::kTypeName)); });
  std::set<std::string> declared = test_support::ClassesDerivingFrom("halvane", "BaseCondition");
  declared.erase("BaseSignalCountCondition");  // abstract: a game derives its own kinds from it
  declared.erase("CalendarProgress");          // the stored part of the calendar kinds
  EXPECT_EQ(listed, declared);

  std::set<std::string> rewards;
  QuestRewardKinds::ForEach([&]<class T>() { rewards.insert(std::string(T::kTypeName)); });
  EXPECT_EQ(rewards, test_support::ClassesDerivingFrom("halvane", "BaseReward"));
}

// An empty start list counts as started and an empty show list as shown. So "free" has both and is
// NotCompleted, "gated" has a start condition and is only Shown, "hidden" has a show condition and
// is only Started, and "both" is None.
TEST(QuestBlueprintTest, ANewQuestIsStartedOrShownByItsEmptyLists) {
  auto table = Table(QuestRow("free", "", "", "", "", "") +
                     QuestRow("gated", "", "", R"(ReachLevel:{"Level":2})", "", R"(NewDay:{};NewWeek:{})") +
                     QuestRow("hidden", "", "", "", R"(ReachLevel:{"Level":2})", "") +
                     QuestRow("both", "", "", R"(ReachLevel:{"Level":2})", R"(ReachLevel:{"Level":3})", ""));
  struct Case {
    const char* id;
    QuestStatus status;
  };
  for (const Case& c : {Case{"free", QuestStatus::NotCompleted}, Case{"gated", QuestStatus::Shown},
                        Case{"hidden", QuestStatus::Started}, Case{"both", QuestStatus::None}}) {
    HalvaneQuestProgress::Quest quest(table->GetDataById(c.id));
    EXPECT_EQ(quest.Status, c.status) << c.id;
  }
  HalvaneQuestProgress::Quest gated(table->GetDataById("gated"));
  // Each condition gets one progress entry at the same index, of the type belonging to its class;
  // the size must hold before the two entries are read.
  ASSERT_EQ(gated.CompleteProgress.size(), 2U);
  EXPECT_TRUE(dynamic_cast<NewDayCondition::Progress*>(gated.CompleteProgress[0].get()));
  EXPECT_TRUE(dynamic_cast<NewWeekCondition::Progress*>(gated.CompleteProgress[1].get()));
  EXPECT_EQ(gated.StartProgress.size(), 1U);
  EXPECT_TRUE(gated.ShowProgress.empty());
  EXPECT_TRUE(gated.ResetProgress.empty());
}

}  // namespace
}  // namespace halvane

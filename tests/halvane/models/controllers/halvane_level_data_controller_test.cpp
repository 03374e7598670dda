/*
 * Checks how passing, losing, skipping and selecting levels change the record, in what order
 * signals, counts and saves happen, and how rewards are found in the level table. The fixture
 * starts a world over a temporary folder with a generated level table, and Restart opens the
 * folder again to read back what was saved. Saves are observed through the commit count of the
 * preferences. The last test needs no world: it builds the controller by hand around a store whose
 * SaveAll throws.
 */
#include "halvane/models/controllers/halvane_level_data_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "halvane/models/controllers/inventory_tables.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

using testing::SignalRecorder;
using testing::TemplateWorld;

// Twelve levels; reward levels 5 and 10.
std::string LevelTable() {
  std::string csv = "Level,PrefabName,Description,Rewards,AltReward\n";
  for (int level = 1; level <= 12; ++level) {
    std::string rewards;
    std::string alt;
    if (level == 5) {
      // Lists with a comma are quoted, because the comma would otherwise end the CSV field.
      rewards = "\"hat_blue,hat_gold\"";
      alt = "Coin:20";
    } else if (level == 10) {
      rewards = "hat_gold";
      alt = "\"Coin:50,Gem:2\"";
    }
    csv += std::to_string(level) + ",level_" + std::to_string(level) + ",," + rewards + "," + alt + "\n";
  }
  return csv;
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    testing::TableTexts texts = testing::InventoryTables();
    texts["HalvaneLevel"] = LevelTable();
    world_ = std::make_unique<TemplateWorld>(dir_.Path(), texts);
    world_->Start();
    world_->LoadTables();
    levels_ = world_->Levels();
  }
  // The controller and the world are released before the folder is opened again, so the new world
  // has to load its state from there. Level data fetched earlier belongs to the old run.
  void Restart() {
    levels_.reset();
    world_.reset();
    Start();
  }
  // Tests compare two readings taken around an action, so commits made while the world starts do
  // not matter.
  std::uint64_t Commits() const { return world_->prefs->CommitCount(); }

  platform::Engine engine_;
  platform::TempDir dir_{"halvane-levels"};
  std::unique_ptr<TemplateWorld> world_;
  std::shared_ptr<HalvaneLevelDataController> levels_;
};

TEST_F(LevelTest, PassLoseSkipAndSelectSignalFirstThenMoveOnAndSave) {
  // Selecting does not require the levels before it to be passed, and it happens before the
  // recorders listen, so nothing from it is counted below.
  levels_->SelectLevel(3);
  EXPECT_EQ(levels_->CurrentLevel(), 3);
  SignalRecorder<LevelEndedSignal> ended(*world_->Bus());
  SignalRecorder<LevelSkippedSignal> skipped(*world_->Bus());
  SignalRecorder<LevelStartedSignal> started(*world_->Bus());
  // What a subscriber sees while the signal is delivered.
  std::vector<int> currentDuringSignal;
  auto probe = world_->Bus()->Subscribe<LevelEndedSignal>(
      [&](const LevelEndedSignal&) { currentDuringSignal.push_back(levels_->Record()->CurrentLevel); });
  // The played level's counts and status, and the current level, as a
  // listener reads them from the controller.
  std::vector<std::string> seenDuringSignal;
  // Turns the state into text while the signal is being delivered. A check after the call would
  // come too late, since the current level has moved on by then.
  auto describe = [&](const char* what, int level) {
    const auto data = levels_->GetLevelData(level);
    seenDuringSignal.push_back(std::string(what) + " " + std::to_string(level) + ": wins " +
                               std::to_string(data->WinCount) + ", losses " + std::to_string(data->LoseCount) +
                               ", " + (data->LevelStatus == LevelData::Status::Passed    ? "passed"
                                       : data->LevelStatus == LevelData::Status::Skipped ? "skipped"
                                                                                         : "not passed") +
                               ", current " + std::to_string(levels_->CurrentLevel()));
  };
  auto endProbe = world_->Bus()->Subscribe<LevelEndedSignal>(
      [&](const LevelEndedSignal& s) { describe(s.IsWin ? "won" : "lost", s.Level); });
  auto skipProbe =
      world_->Bus()->Subscribe<LevelSkippedSignal>([&](const LevelSkippedSignal& s) { describe("skipped", s.Level); });

  struct Step {
    const char* name;
    std::function<void()> act;
    int levelAfter;
  };
  // The order matters: level 3 is selected again after it was passed, so that the last skip meets
  // a level that already has a pass. All steps run on one record, so the counts add up across
  // them.
  const std::vector<Step> steps = {
      {"Play", [&] { levels_->PlayCurrentLevel(); }, 3},
      {"Lose", [&] { levels_->LoseCurrentLevel(20); }, 3},
      {"LoseAgain", [&] { levels_->LoseCurrentLevel(25); }, 3},
      {"Pass", [&] { levels_->PassCurrentLevel(42); }, 4},
      {"Skip", [&] { levels_->SkipCurrentLevel(7); }, 5},
      {"Select", [&] { levels_->SelectLevel(3); }, 3},
      {"SkipPassed", [&] { levels_->SkipCurrentLevel(1); }, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const std::uint64_t before = Commits();
    step.act();
    EXPECT_EQ(levels_->Record()->CurrentLevel, step.levelAfter);
    // Playing saves nothing; every other change is written at once.
    EXPECT_EQ(Commits(), before + (std::string(step.name) == "Play" ? 0U : 1U));
  }

  ASSERT_EQ(started.fired.size(), 1U);
  EXPECT_EQ(started.fired[0].Level, 3);
  ASSERT_EQ(ended.fired.size(), 3U);
  EXPECT_EQ(std::tie(ended.fired[0].Level, ended.fired[0].IsWin, ended.fired[0].Time), std::make_tuple(3, false, 20));
  EXPECT_EQ(std::tie(ended.fired[2].Level, ended.fired[2].IsWin, ended.fired[2].Time), std::make_tuple(3, true, 42));
  EXPECT_FALSE(ended.fired[2].CurrentIdToValue.has_value());
  // Two losses and one pass, all delivered while level 3 is still current; the move to level 4
  // follows the signal.
  EXPECT_EQ(currentDuringSignal, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(seenDuringSignal, (std::vector<std::string>{
                                  "lost 3: wins 0, losses 0, not passed, current 3",  // the count before this loss
                                  "lost 3: wins 0, losses 1, not passed, current 3",
                                  "won 3: wins 1, losses 2, passed, current 3",  // the new win count
                                  "skipped 4: wins 0, losses 0, skipped, current 4",
                                  "skipped 3: wins 1, losses 2, passed, current 3",  // a skip keeps a pass
                              }));
  ASSERT_EQ(skipped.fired.size(), 2U);
  EXPECT_EQ(std::tie(skipped.fired[0].Level, skipped.fired[0].Time), std::make_tuple(4, 7));
  EXPECT_EQ(skipped.fired[1].Level, 3);

  const auto level3 = levels_->GetLevelData(3);
  EXPECT_EQ(level3->LevelStatus, LevelData::Status::Passed);  // a skip keeps a pass
  EXPECT_EQ(level3->WinCount, 1);
  EXPECT_EQ(level3->LoseCount, 2);
  EXPECT_EQ(levels_->GetLevelData(4)->LevelStatus, LevelData::Status::Skipped);
  EXPECT_EQ(levels_->TotalWin(), 1);
  EXPECT_EQ(levels_->TotalLose(), 2);
  // Only passed levels count here: level 4 was merely skipped, so the maximum stays at 3.
  EXPECT_EQ(levels_->MaxLevel(), 3);
  EXPECT_EQ(levels_->TotalLevelSurpassed(), 4);

  // What was saved comes back with the next start.
  Restart();
  EXPECT_EQ(levels_->CurrentLevel(), 4);
  EXPECT_EQ(levels_->GetLevelData(3)->LoseCount, 2);
  EXPECT_EQ(levels_->GetLevelData(4)->LevelStatus, LevelData::Status::Skipped);
}

TEST_F(LevelTest, QueriesCreateMissingEntries) {
  EXPECT_TRUE(levels_->Record()->LevelToLevelData.empty());
  // This query is what puts the entry for level 1 into the empty record. Created entries start
  // Locked, so MaxLevel is still 0 even after GetAllLevels has gone through all twelve rows.
  EXPECT_EQ(levels_->CurrentLevel(), 1);
  ASSERT_TRUE(levels_->Record()->LevelToLevelData.contains(1));
  EXPECT_EQ(levels_->Record()->LevelToLevelData.at(1)->LevelStatus, LevelData::Status::Locked);
  const auto all = levels_->GetAllLevels();
  ASSERT_EQ(all.size(), 12U);
  EXPECT_EQ(all.back()->Level, 12);
  EXPECT_EQ(levels_->MaxLevel(), 0);
}

TEST_F(LevelTest, FeaturesAreFlagsAddedWithoutSaving) {
  EXPECT_FALSE(levels_->IsFeatureUnlocked(UnlockType::DailyReward));
  // One shared flag is enough: DailyReward alone is refused, but together with Ads, which is
  // already unlocked, it is accepted.
  EXPECT_TRUE(levels_->IsFeatureUnlocked(UnlockType::Ads | UnlockType::DailyReward));
  const std::uint64_t before = Commits();
  levels_->UnlockFeature(UnlockType::DailyReward);
  EXPECT_TRUE(levels_->IsFeatureUnlocked(UnlockType::DailyReward));
  EXPECT_EQ(levels_->UnlockedFeature(), UnlockType::Default | UnlockType::DailyReward);
  EXPECT_EQ(Commits(), before);
}

TEST_F(LevelTest, UnlockedStatusFollowsTheLastSkipAndTheHighestPass) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, LevelData::Status>> entries;
    int level;
    bool unlocked;
  };
  using S = LevelData::Status;
  // The unlocked level is one above the larger of the highest pass and the last skip's position.
  // AfterSkip has its pass at level 1 and its skip at position 1, which gives 2. SkipBelowPass has
  // position 0 and a pass at 2, which gives 3. Earlier levels are answered with false, as
  // PassedIsNotNext shows.
  const std::vector<Case> cases = {
      {"NothingFirst", {}, 1, true},
      {"NothingSecond", {}, 2, false},
      {"AfterPasses", {{1, S::Passed}, {2, S::Passed}}, 3, true},
      {"PassedIsNotNext", {{1, S::Passed}, {2, S::Passed}}, 2, false},
      // The skip's list position (0-based) counts, as written.
      {"AfterSkip", {{1, S::Passed}, {2, S::Skipped}, {3, S::Locked}}, 2, true},
      {"SkipBelowPass", {{1, S::Skipped}, {2, S::Passed}}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entries of the previous case would count as well, so the record is emptied first;
    // GetLevelData then creates the ones the case needs.
    levels_->Record()->LevelToLevelData.clear();
    for (const auto& [level, status] : c.entries) levels_->GetLevelData(level)->LevelStatus = status;
    EXPECT_EQ(levels_->CheckLevelIsUnlockedStatus(c.level), c.unlocked);
  }
}

TEST_F(LevelTest, RewardLookUpsWalkTheTableAndPassOverLevelsBeyondIt) {
  struct Case {
    int level;
    int next;
    int last;
    float progress;
  };
  // The next reward level may be the level itself, the last one lies strictly below it; -1 and 0
  // stand for none. Progress is the share of the way between them: level 6 gives (6 - 5) / (10 -
  // 5) = 0.2, and level 5 gives 5 / 5 = 1. With no next reward it is 0.
  const std::vector<Case> cases = {
      {1, 5, 0, 0.2F},   {5, 5, 0, 1.0F},   {6, 10, 5, 0.2F}, {10, 10, 5, 1.0F},
      {11, -1, 10, 0.0F}, {0, 5, 0, 0.0F},  {13, -1, 10, 0.0F},
      {60, -1, 10, 0.0F},  // a player past the end of a shortened table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(levels_->GetLevelUnlockReward(c.level), c.next);
    EXPECT_EQ(levels_->GetLastLevelUnlockReward(c.level), c.last);
    EXPECT_FLOAT_EQ(levels_->GetRewardProgress(c.level), c.progress);
  }
  // Level 6 looks ahead to the reward level 10 and gets that row's alternative reward.
  EXPECT_EQ(levels_->GetAltReward(6), (std::map<std::string, int>{{"Coin", 50}, {"Gem", 2}}));
  EXPECT_EQ(levels_->GetAltReward(11), std::nullopt);

  auto inventory = world_->Inventory();
  // From level 2 the next rewards are those of level 5, hat_blue and hat_gold. The first one not
  // yet Owned is returned, and nothing once both are.
  EXPECT_EQ(levels_->GetRewardId(2), "hat_blue");
  inventory->GetItemData("hat_blue")->CurrentStatus = Status::Owned;
  EXPECT_EQ(levels_->GetRewardId(2), "hat_gold");
  inventory->GetItemData("hat_gold")->CurrentStatus = Status::Owned;
  EXPECT_EQ(levels_->GetRewardId(2), std::nullopt);
  EXPECT_EQ(levels_->GetRewardId(11), std::nullopt);
}

// A store whose every save fails.
class FailingStore : public corbelin::IHandleUserDataServices {
 public:
  platform::Task<> Save(std::shared_ptr<corbelin::ILocalData>, const corbelin::LocalDataType&, bool) override {
    co_return;
  }
  platform::Task<std::vector<std::shared_ptr<corbelin::ILocalData>>> Load(
      std::vector<corbelin::LocalDataType>) override {
    co_return std::vector<std::shared_ptr<corbelin::ILocalData>>{};
  }
  platform::Task<> SaveAll() override {
    ++saves;
    throw std::runtime_error("disk full");
    // Never reached, but a function body is a coroutine only if it contains such a keyword. With
    // it, the exception travels in the task, as in a real asynchronous save.
    co_return;
  }
  int saves = 0;
};

TEST(LevelSaveTest, AFailedSaveIsLoggedAndTheLevelStillMovesOn) {
  platform::Engine engine;
  auto bus = std::make_shared<platform::SignalBus>();
  bus->DeclareSignal<LevelEndedSignal>();
  auto store = std::make_shared<FailingStore>();
  auto log = std::make_shared<test_support::RecordingLogService>();
  auto record = std::make_shared<HalvaneUserLevelData>();
  // The blueprint has no rows and the third argument is null; passing a level has to work without
  // either.
  HalvaneLevelDataController levels(std::make_shared<HalvaneLevelBlueprint>(), record, nullptr, bus, store, log);
  levels.PassCurrentLevel(3);
  EXPECT_EQ(store->saves, 1);
  // The failure is caught inside PassCurrentLevel and logged, so the record still moves from level
  // 1 to 2 although nothing was stored.
  EXPECT_EQ(record->CurrentLevel, 2);
  EXPECT_TRUE(log->Has("error", "disk full"));
}

}  // namespace
}  // namespace halvane

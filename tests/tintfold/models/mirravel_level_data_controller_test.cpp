/*
 * Drives the level controller through passing, starting and looking up levels, with a recording
 * analytics service, a generated level table and a store over a temporary folder. The fixture
 * keeps the record and the analytics object it hands to the controller, so tests read the effects
 * directly from them. Tests about saving either open a second store over the same folder or swap
 * in a store whose writes fail.
 */
#include "tintfold/models/mirravel_level_data_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin_services/analytics/custom_event.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace tintfold {
namespace {

using Status = halvane::LevelData::Status;

// Keeps tracked events in order for the tests to inspect. An event that is not a CustomEvent is
// stored as a null pointer, so it still counts towards the size.
class RecordingAnalytics : public corbelin::IAnalyticServices {
 public:
  corbelin::UserProperties& UserProperties() override { return properties; }
  void Start() override {}
  void Track(std::shared_ptr<const corbelin::IEvent> event) override {
    events.push_back(std::dynamic_pointer_cast<const corbelin::CustomEvent>(event));
  }
  // The type needs its namespace here, because the method of the same name hides it inside the
  // class.
  corbelin::UserProperties properties;
  std::vector<std::shared_ptr<const corbelin::CustomEvent>> events;
};

// Builds a table with levels 1 to `rows`, where row 3 reads "3,level_3,Level 3,," and so has empty
// reward columns. With 0 rows only the header is left.
std::shared_ptr<MirravelLevelDataBlueprint> Table(int rows) {
  std::string csv = "Level,PrefabName,Description,Rewards,AltReward\n";
  for (int level = 1; level <= rows; ++level) {
    csv += std::to_string(level) + ",level_" + std::to_string(level) + ",Level " + std::to_string(level) + ",,\n";
  }
  auto table = std::make_shared<MirravelLevelDataBlueprint>();
  table->DeserializeFromCsv(csv);
  return table;
}

class MirravelLevelDataControllerTest : public ::testing::Test {
 protected:
  // Each call makes a new store over the same folder, so a second one finds only what the first
  // has written there.
  std::shared_ptr<corbelin::HandleLocalUserDataServices> Store() {
    return std::make_shared<corbelin::HandleLocalUserDataServices>(
        log, std::make_shared<platform::PreferenceStore>(dir.Path()));
  }
  MirravelLevelDataController Controller(std::shared_ptr<corbelin::IHandleUserDataServices> store, int rows = 30) {
    return MirravelLevelDataController(analytics, Table(rows), record, std::move(store), log);
  }

  platform::TempDir dir{"mirravel-level-data"};
  std::shared_ptr<test_support::RecordingLogService> log = std::make_shared<test_support::RecordingLogService>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<MirravelLevelLocalData> record = std::make_shared<MirravelLevelLocalData>();
};

TEST_F(MirravelLevelDataControllerTest, PassingAFreshPlayersLevelMovesOnAndTracksIt) {
  MirravelLevelDataController controller = Controller(Store());
  EXPECT_EQ(controller.CurrentLevel(), 1);
  EXPECT_TRUE(record->LevelToStatus.empty());
  controller.PassCurrentLevel(0.0F);
  EXPECT_EQ(controller.CurrentLevel(), 2);
  // Passing enters the status under the old number, 1, before the level moves to 2. StartLevel
  // then reports the new number.
  EXPECT_EQ(record->LevelToStatus, (std::map<int, Status>{{1, Status::Passed}}));
  ASSERT_EQ(analytics->events.size(), 1U);
  EXPECT_EQ(analytics->events[0]->EventName, "Mirravel_level_completed");
  EXPECT_EQ(analytics->events[0]->EventProperties, (corbelin::EventFields{{"level", 1}, {"time", 0.0}}));
  controller.StartLevel();
  ASSERT_EQ(analytics->events.size(), 2U);
  EXPECT_EQ(analytics->events[1]->EventName, "Mirravel_level_start");
  EXPECT_EQ(analytics->events[1]->EventProperties, (corbelin::EventFields{{"level", 2}}));
}

TEST_F(MirravelLevelDataControllerTest, TheLoopLevelWrapsTheRunningNumberIntoTheTable) {
  MirravelLevelDataController controller = Controller(Store(), 30);
  struct Case {
    int level;
    int loop;
  };
  // The cases sit on both sides of each wrap and fit (level - 1) % 30 + 1: level 30 gives 29 + 1 =
  // 30, and level 31 gives 0 + 1 = 1.
  for (const Case c : {Case{1, 1}, Case{29, 29}, Case{30, 30}, Case{31, 1}, Case{60, 30}, Case{61, 1}}) {
    controller.SetCurrentLevel(c.level);
    EXPECT_EQ(controller.CurrentLoopLevel(), c.loop) << c.level;
  }
  // An empty table has no row to wrap into, so the call throws instead of returning a number.
  EXPECT_THROW((void)Controller(Store(), 0).CurrentLoopLevel(), std::logic_error);
}

// A level looked at before it is passed is entered as Locked; passing it
// later makes it Passed (a status is no longer stuck at Locked).
TEST_F(MirravelLevelDataControllerTest, ALaterPassUpgradesALockedLevel) {
  MirravelLevelDataController controller = Controller(Store());
  EXPECT_EQ(controller.GetLevelStatus(5), Status::Locked);
  EXPECT_EQ(record->LevelToStatus.at(5), Status::Locked);
  controller.SetCurrentLevel(5);
  controller.PassCurrentLevel(12.5F);
  EXPECT_EQ(controller.GetLevelStatus(5), Status::Passed);
  // 12.5 has an exact binary form, so the float passed in equals the double compared here.
  EXPECT_EQ(analytics->events.back()->EventProperties.at("time"), 12.5);
}

// A passed level is in the store at once, not only after the next pause:
// a restart (a new store over the same folder) finds it.
TEST_F(MirravelLevelDataControllerTest, APassedLevelIsStoredAtOnce) {
  {
    MirravelLevelDataController controller = Controller(Store());
    controller.PassCurrentLevel(0.0F);
    controller.PassCurrentLevel(0.0F);
  }
  platform::Task<std::shared_ptr<MirravelLevelLocalData>> loading = Store()->Load<MirravelLevelLocalData>();
  // The store was a temporary that ended with the previous statement, so the load has to be
  // complete already.
  ASSERT_TRUE(loading.IsDone());
  const auto stored = loading.Result();
  // Two passes from level 1 lead to 3, with levels 1 and 2 entered as passed.
  EXPECT_EQ(stored->CurrentLevel, 3);
  EXPECT_EQ(stored->LevelToStatus, (std::map<int, Status>{{1, Status::Passed}, {2, Status::Passed}}));
  EXPECT_TRUE(log->Texts("error").empty());
}

// A store whose Save fails with a known message, while Load and SaveAll succeed without doing
// anything.
class FailingStore : public corbelin::IHandleUserDataServices {
 public:
  platform::Task<> Save(std::shared_ptr<corbelin::ILocalData>, const corbelin::LocalDataType&, bool) override {
    throw std::runtime_error("disk full");
    // Never reached, but it makes the function a coroutine, so the exception travels in the
    // returned task instead of leaving the call directly.
    co_return;
  }
  platform::Task<std::vector<std::shared_ptr<corbelin::ILocalData>>> Load(std::vector<corbelin::LocalDataType>) override {
    co_return std::vector<std::shared_ptr<corbelin::ILocalData>>{};
  }
  platform::Task<> SaveAll() override { co_return; }
};

TEST_F(MirravelLevelDataControllerTest, AFailedWriteIsLoggedAndThePassStands) {
  MirravelLevelDataController controller = Controller(std::make_shared<FailingStore>());
  // The pass must not throw although the write fails: the level in memory still moves on, and the
  // error is logged exactly once with the exception's text.
  controller.PassCurrentLevel(0.0F);
  EXPECT_EQ(controller.CurrentLevel(), 2);
  ASSERT_EQ(log->Texts("error").size(), 1U);
  EXPECT_NE(log->Texts("error")[0].find("disk full"), std::string::npos);
}

}  // namespace
}  // namespace tintfold

#pragma once
// Owns the level record: the current level, the per-level results and the
// ways of obtaining items open to the player. Starting a level only fires
// LevelStartedSignal; selecting, passing, losing and skipping one change the
// record and then start a save of all player data (not awaited; a failed
// save is logged). Level signals are delivered before the current level
// moves on.
//
// Level numbers are 1-based; the level table is expected to hold the keys
// 1 to its row count. A level beyond the table (the player finished them
// all, or a content update shortened the table) has no row: it is no reward
// level, and the reward look-ups pass over it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/blueprints/halvane_level_blueprint.h"
#include "halvane/models/local_datas/halvane_user_level_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace halvane {

class HalvaneInventoryDataController;

class HalvaneLevelDataController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using Inject = platform::Inject<HalvaneLevelBlueprint, HalvaneUserLevelData, HalvaneInventoryDataController,
                                  platform::SignalBus, corbelin::IHandleUserDataServices, corbelin::ILogService>;
  using LevelPtr = std::shared_ptr<LevelData>;

  HalvaneLevelDataController(std::shared_ptr<HalvaneLevelBlueprint> levelBlueprint,
                             std::shared_ptr<HalvaneUserLevelData> record,
                             std::shared_ptr<HalvaneInventoryDataController> inventory,
                             std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices,
                             std::shared_ptr<corbelin::ILogService> logService);

  std::shared_ptr<HalvaneUserLevelData> Record() const { return record_; }

  // [SECTION] queries

  // The record's current level; its entry is created when missing.
  int CurrentLevel();
  LevelPtr GetCurrentLevelData();
  // The entry of `level`, created as (level, Locked, 0, 0, 0) when missing.
  LevelPtr GetLevelData(int level);
  // One entry per row of the level table, in table order.
  std::vector<LevelPtr> GetAllLevels();
  int TotalWin() const;
  int TotalLose() const;
  // The highest Passed level; 0 when none.
  int MaxLevel() const;
  // The highest Passed or Skipped level; 0 when none.
  int TotalLevelSurpassed() const;
  UnlockType UnlockedFeature() const { return record_->UnlockedFeature; }
  bool IsFeatureUnlocked(UnlockType feature) const;
  // With no Skipped entry: level 1 while nothing is passed. Otherwise `level`
  // equals max(position of the last Skipped entry among all entries in level
  // order, MaxLevel) + 1.
  bool CheckLevelIsUnlockedStatus(int level) const;
  // The first reward level from `level` on (at least level 1, at most the
  // table's count); -1 when none.
  int GetLevelUnlockReward(int level) const;
  // The last reward level before `level`; 0 when none.
  int GetLastLevelUnlockReward(int level) const;
  // (level - previous) / (next - previous) between the surrounding reward
  // levels; 0 beyond the last reward level.
  float GetRewardProgress(int level) const;
  // The first item of the next reward level the player does not own; none
  // when all are owned or there is no next reward level.
  std::optional<std::string> GetRewardId(int currentLevel);
  // The next reward level's alternative reward; none without one.
  std::optional<std::map<std::string, int>> GetAltReward(int currentLevel) const;

  // [SECTION] changes

  // Adds the flags of `feature`; does not save.
  void UnlockFeature(UnlockType feature);
  // Fires LevelStartedSignal with the current level.
  void PlayCurrentLevel();
  // Makes `level` current (unchecked) and saves.
  void SelectLevel(int level);
  // One more win, Passed, LevelEndedSignal (win), next level, save.
  void PassCurrentLevel(int time = 0);
  // LevelEndedSignal (loss), one more loss, save; the level stays.
  void LoseCurrentLevel(int time = 0);
  // Locked becomes Skipped (Passed stays), LevelSkippedSignal, next level, save.
  void SkipCurrentLevel(int time = 0);

 private:
  bool IsRewardLevel(int level) const;
  void StartSaving();

  std::shared_ptr<HalvaneLevelBlueprint> levelBlueprint_;
  std::shared_ptr<HalvaneUserLevelData> record_;
  std::shared_ptr<HalvaneInventoryDataController> inventory_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  std::shared_ptr<corbelin::ILogService> logService_;
};

}  // namespace halvane

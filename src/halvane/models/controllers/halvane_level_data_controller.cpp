/*
 * Keeps the player's level progress in one shared record and derives unlock and reward answers
 * from it and the level table. Per-level entries appear on demand: code that needs an entry goes
 * through GetLevelData, while the totals and maxima only scan what exists. Passing, losing and
 * skipping take the level number first, work on that entry, fire a signal and end in StartSaving.
 * The reward queries build on each other: IsRewardLevel tests one row, two searches look forward
 * and backward with it, and progress and reward ids use their results.
 */
#include "halvane/models/controllers/halvane_level_data_controller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/signals/level_signals.h"
#include "platform/core/exception_text.h"

namespace halvane {
namespace {

// Takes both services by value so that the coroutine frame keeps them alive until the save ends,
// even if the controller is gone by then. Nobody awaits the task, so failures have to be caught
// here to be reported; the try block covers starting the save as well as awaiting it.
platform::Task<> SaveAllAndLog(std::shared_ptr<corbelin::IHandleUserDataServices> services,
                               std::shared_ptr<corbelin::ILogService> log) {
  try {
    platform::Task<> saving = services->SaveAll();
    co_await saving;
  } catch (...) {
    log->Error("The player data could not be saved after a level change: " +
               platform::DescribeException(std::current_exception()));
  }
}

}  // namespace

HalvaneLevelDataController::HalvaneLevelDataController(
    std::shared_ptr<HalvaneLevelBlueprint> levelBlueprint, std::shared_ptr<HalvaneUserLevelData> record,
    std::shared_ptr<HalvaneInventoryDataController> inventory, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices,
    std::shared_ptr<corbelin::ILogService> logService)
    : levelBlueprint_(std::move(levelBlueprint)),
      record_(std::move(record)),
      inventory_(std::move(inventory)),
      signalBus_(std::move(signalBus)),
      userDataServices_(std::move(userDataServices)),
      logService_(std::move(logService)) {}

// [SECTION] queries

int HalvaneLevelDataController::CurrentLevel() {
  // Called only for its side effect: after this, the current level has an entry in the record.
  GetLevelData(record_->CurrentLevel);
  return record_->CurrentLevel;
}

HalvaneLevelDataController::LevelPtr HalvaneLevelDataController::GetCurrentLevelData() {
  return GetLevelData(CurrentLevel());
}

HalvaneLevelDataController::LevelPtr HalvaneLevelDataController::GetLevelData(int level) {
  // Indexing inserts a null pointer for an unknown level, so the one null test below handles both
  // a new key and an entry that was stored as null. The returned pointer is shared with the
  // record, so a caller's edits change the record itself.
  LevelPtr& entry = record_->LevelToLevelData[level];
  if (!entry) entry = std::make_shared<LevelData>(level, LevelData::Status::Locked, 0, 0, 0);
  return entry;
}

std::vector<HalvaneLevelDataController::LevelPtr> HalvaneLevelDataController::GetAllLevels() {
  std::vector<LevelPtr> levels;
  levels.reserve(levelBlueprint_->Count());
  // Rows without an entry get a Locked one here, so listing the levels can enlarge the record.
  for (const auto& [level, row] : *levelBlueprint_) levels.push_back(GetLevelData(level));
  return levels;
}

int HalvaneLevelDataController::TotalWin() const {
  int total = 0;
  // The totals and maxima can meet null entries, as they do not go through GetLevelData; a null
  // counts as nothing.
  for (const auto& [level, entry] : record_->LevelToLevelData) total += entry ? entry->WinCount : 0;
  return total;
}

int HalvaneLevelDataController::TotalLose() const {
  int total = 0;
  for (const auto& [level, entry] : record_->LevelToLevelData) total += entry ? entry->LoseCount : 0;
  return total;
}

int HalvaneLevelDataController::MaxLevel() const {
  int highest = 0;
  for (const auto& [level, entry] : record_->LevelToLevelData) {
    if (entry && entry->LevelStatus == LevelData::Status::Passed) highest = std::max(highest, entry->Level);
  }
  return highest;
}

int HalvaneLevelDataController::TotalLevelSurpassed() const {
  int highest = 0;
  for (const auto& [level, entry] : record_->LevelToLevelData) {
    // Skipped counts here but not in MaxLevel: with level 1 Passed, 2 Skipped and 3 Locked, this
    // gives 2 and MaxLevel gives 1.
    if (entry && entry->LevelStatus != LevelData::Status::Locked) highest = std::max(highest, entry->Level);
  }
  return highest;
}

bool HalvaneLevelDataController::IsFeatureUnlocked(UnlockType feature) const {
  // One shared flag is enough: asking for Default (60) when only Ads (8) is open gives 60 & 8 = 8,
  // hence true. Asking for None is always false.
  return HasAnyFlag(feature, record_->UnlockedFeature);
}

bool HalvaneLevelDataController::CheckLevelIsUnlockedStatus(int level) const {
  int lastSkipped = -1;
  int position = 0;
  for (const auto& [key, entry] : record_->LevelToLevelData) {
    if (entry && entry->LevelStatus == LevelData::Status::Skipped) lastSkipped = position;
    ++position;
  }
  const int maxLevel = MaxLevel();
  if (lastSkipped == -1 && level == 1 && maxLevel == 0) return true;
  return level == std::max(lastSkipped, maxLevel) + 1;
}

bool HalvaneLevelDataController::IsRewardLevel(int level) const {
  const HalvaneLevelRecord* row = levelBlueprint_->TryGetValue(level);
  return row != nullptr && !row->Rewards.empty();
}

int HalvaneLevelDataController::GetLevelUnlockReward(int level) const {
  const int count = static_cast<int>(levelBlueprint_->Count());
  // The search includes `level` itself, so a reward level is its own next reward. A level above
  // the count skips the loop and gives -1.
  for (int candidate = std::max(level, 1); candidate <= count; ++candidate) {
    if (IsRewardLevel(candidate)) return candidate;
  }
  return -1;
}

int HalvaneLevelDataController::GetLastLevelUnlockReward(int level) const {
  const int count = static_cast<int>(levelBlueprint_->Count());
  // Starts below `level`, so the result is strictly smaller than it; the min brings a level past
  // the table back to the last row. With 20 rows, level 50 starts at 20.
  for (int candidate = std::min(level - 1, count); candidate >= 1; --candidate) {
    if (IsRewardLevel(candidate)) return candidate;
  }
  return 0;
}

float HalvaneLevelDataController::GetRewardProgress(int level) const {
  const int next = GetLevelUnlockReward(level);
  if (next < 0) return 0.0F;
  const int previous = GetLastLevelUnlockReward(level);
  // The divisor is at least 1, because `next` is never below max(level, 1) and `previous` is
  // either 0 or below `level`. With rewards at 5 and 10, level 7 gives (7 - 5) / (10 - 5) = 0.4
  // and level 10 gives 1.
  return static_cast<float>(level - previous) / static_cast<float>(next - previous);
}

std::optional<std::string> HalvaneLevelDataController::GetRewardId(int currentLevel) {
  const int next = GetLevelUnlockReward(currentLevel);
  if (next < 0) return std::nullopt;
  // The row must exist at this point, since IsRewardLevel found it during the search. Rewards are
  // tried in table order, which decides the id returned when several are not owned.
  for (const std::string& id : levelBlueprint_->GetDataById(next).Rewards) {
    if (inventory_->GetItemData(id, Status::Locked)->CurrentStatus != Status::Owned) return id;
  }
  return std::nullopt;
}

std::optional<std::map<std::string, int>> HalvaneLevelDataController::GetAltReward(int currentLevel) const {
  const int next = GetLevelUnlockReward(currentLevel);
  if (next < 0) return std::nullopt;
  return levelBlueprint_->GetDataById(next).AltReward;
}

// [SECTION] changes

void HalvaneLevelDataController::UnlockFeature(UnlockType feature) {
  // Combining with OR keeps flags already open: SoftCurrency (4) plus Ads (8) gives 12, and adding
  // Ads again changes nothing.
  record_->UnlockedFeature = record_->UnlockedFeature | feature;
}

void HalvaneLevelDataController::PlayCurrentLevel() { signalBus_->Fire(LevelStartedSignal{CurrentLevel()}); }

void HalvaneLevelDataController::SelectLevel(int level) {
  record_->CurrentLevel = level;
  StartSaving();
}

void HalvaneLevelDataController::PassCurrentLevel(int time) {
  const int level = CurrentLevel();
  LevelPtr entry = GetLevelData(level);
  entry->WinCount += 1;
  entry->LevelStatus = LevelData::Status::Passed;
  // Handlers see the win already counted and the record still on the finished level, so the signal
  // has to stay between these updates and the increment.
  signalBus_->Fire(LevelEndedSignal{level, true, time, std::nullopt});
  record_->CurrentLevel += 1;
  StartSaving();
}

void HalvaneLevelDataController::LoseCurrentLevel(int time) {
  const int level = CurrentLevel();
  signalBus_->Fire(LevelEndedSignal{level, false, time, std::nullopt});
  // Counted after the signal, so its handlers still read the old LoseCount. Using the saved
  // `level` books the loss on the level that was played even if a handler selects another one.
  GetLevelData(level)->LoseCount += 1;
  StartSaving();
}

void HalvaneLevelDataController::SkipCurrentLevel(int time) {
  const int level = CurrentLevel();
  LevelPtr entry = GetLevelData(level);
  // Skipping a replayed level must not turn Passed into Skipped, which could lower MaxLevel.
  if (entry->LevelStatus == LevelData::Status::Locked) entry->LevelStatus = LevelData::Status::Skipped;
  signalBus_->Fire(LevelSkippedSignal{level, time});
  record_->CurrentLevel += 1;
  StartSaving();
}

void HalvaneLevelDataController::StartSaving() { SaveAllAndLog(userDataServices_, logService_).Forget(); }

}  // namespace halvane

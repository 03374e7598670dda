/*
 * Moves the stored list of day statuses forward and pays out its claimable entries.
 * CheckRewardStatus guards RunCheck, which unlocks the next day or restarts a finished list;
 * ClaimAllAvailableReward turns Unlocked entries into Claimed and hands their rewards to the
 * inventory. These methods work on one shared record, so the queries show a change as soon as it
 * is made. A check has to run before a new record has a day to claim, since its list starts empty.
 * The claim and the early unlock request a save themselves, while the check only changes the
 * record in memory.
 */
#include "halvane/daily_reward/halvane_daily_reward_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/services/halvane_flying_animation_controller.h"
#include "platform/di/di_container.h"
#include "platform/loop/clock.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {

std::shared_ptr<HalvaneDailyRewardController> HalvaneDailyRewardController::Create(platform::DiContainer& container) {
  return std::make_shared<HalvaneDailyRewardController>(
      container.Resolve<IInternetService>(), container.Resolve<HalvaneDailyRewardData>(),
      container.Resolve<HalvaneDailyRewardBlueprint>(), container.Resolve<HalvaneInventoryDataController>(),
      container.Resolve<corbelin::ILogService>(), container.TryResolve<HalvaneFlyingAnimationController>(),
      container.TryResolve<corbelin::IHandleUserDataServices>());
}

HalvaneDailyRewardController::HalvaneDailyRewardController(
    std::shared_ptr<IInternetService> internetService, std::shared_ptr<HalvaneDailyRewardData> record,
    std::shared_ptr<HalvaneDailyRewardBlueprint> dailyRewardBlueprint,
    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::ILogService> logService,
    std::shared_ptr<HalvaneFlyingAnimationController> flyingAnimationController,
    std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices)
    : internetService_(std::move(internetService)),
      record_(std::move(record)),
      blueprint_(std::move(dailyRewardBlueprint)),
      inventoryDataController_(std::move(inventoryDataController)),
      logService_(std::move(logService)),
      flyingAnimationController_(std::move(flyingAnimationController)),
      userDataServices_(std::move(userDataServices)) {}

// [SECTION] daily check

platform::Task<> HalvaneDailyRewardController::CheckRewardStatus() {
  // The flag sits behind its own shared pointer, so the polled predicate does not touch the
  // controller while it waits.
  const std::shared_ptr<bool> checking = checking_;
  auto idle = [checking] { return !*checking; };
  co_await platform::WaitUntil(idle);
  *checking = true;
  // The flag has to drop on both ways out: if an exception left it true, later checks would wait
  // in WaitUntil forever.
  try {
    co_await RunCheck();
  } catch (...) {
    *checking = false;
    throw;
  }
  *checking = false;
}

platform::Task<> HalvaneDailyRewardController::RunCheck() {
  // The length is matched before the time test, so a changed table takes effect even on a check
  // that unlocks nothing.
  if (!MatchTableLength()) co_return;
  const platform::DateTime now = platform::DateTime::LocalNow(platform::CurrentClock());
  if (!internetService_->IsDifferentDay(record_->LastRewardedDate, now)) co_return;
  // With {Claimed, Unlocked, Locked} the first Locked position is 2, so day 3 opens although day 2
  // is still unclaimed. One check opens at most one day, however long the player was away.
  const int firstLocked = FindFirstLockedIndex();
  if (firstLocked >= 0) {
    record_->RewardStatus[static_cast<std::size_t>(firstLocked)] = RewardStatus::Unlocked;
    record_->LastRewardedDate = now;
  } else if (!CanClaimReward()) {
    // Reached when the list is empty or wholly Claimed, so the restart drops no claimable day.
    InitRewardStatus(now);
  }
  // Otherwise the calendar waits at its end until the last days are claimed.
}

bool HalvaneDailyRewardController::MatchTableLength() {
  const std::size_t days = blueprint_->Count();
  if (days == 0) return false;
  std::vector<RewardStatus>& statuses = record_->RewardStatus;
  // A new record stays empty: the check restarts it.
  if (statuses.empty() || statuses.size() == days) return true;
  logService_->Warning("The daily-reward calendar holds " + std::to_string(statuses.size()) +
                       " days and the day table " + std::to_string(days) + "; the calendar follows the table");
  // Growing from 7 to 10 adds days 8 to 10 as Locked, so a fully claimed list goes on with day 8
  // instead of restarting. Shrinking from 10 to 7 cuts the last three entries whatever their
  // status.
  statuses.resize(days, RewardStatus::Locked);
  return true;
}

void HalvaneDailyRewardController::InitRewardStatus(const platform::DateTime& currentTime) {
  // Overwrites the whole list, so the caller must first rule out unclaimed days. For a table of 3
  // the result is {Unlocked, Locked, Locked}, and the time stamped below starts the wait for day
  // 2.
  record_->RewardStatus.assign(blueprint_->Count(), RewardStatus::Locked);
  // Calling front() on an empty vector is undefined, and without days there is no unlock to date.
  if (record_->RewardStatus.empty()) return;
  record_->RewardStatus.front() = RewardStatus::Unlocked;
  record_->LastRewardedDate = currentTime;
}

// [SECTION] queries

bool HalvaneDailyRewardController::CanClaimReward() const {
  const std::vector<RewardStatus>& statuses = record_->RewardStatus;
  return std::find(statuses.begin(), statuses.end(), RewardStatus::Unlocked) != statuses.end();
}

int HalvaneDailyRewardController::FindFirstLockedIndex() const {
  const std::vector<RewardStatus>& statuses = record_->RewardStatus;
  const auto it = std::find(statuses.begin(), statuses.end(), RewardStatus::Locked);
  return it == statuses.end() ? -1 : static_cast<int>(it - statuses.begin());
}

int HalvaneDailyRewardController::GetCurrentDayIndex() const {
  // {Claimed, Unlocked, Locked} gives 2 - 1 = 1. A later day opened early does not count while an
  // earlier one is Locked: {Claimed, Locked, Unlocked} gives 0.
  const int firstLocked = FindFirstLockedIndex();
  if (firstLocked >= 0) return firstLocked - 1;
  return static_cast<int>(record_->RewardStatus.size()) - 1;
}

RewardStatus HalvaneDailyRewardController::GetDateRewardStatus(int day) const {
  // Tested before the cast below: day 0 would become a huge unsigned index and pass for a Locked
  // day beyond the list.
  if (day < 1) throw std::out_of_range("The daily reward has no day " + std::to_string(day));
  const std::vector<RewardStatus>& statuses = record_->RewardStatus;
  const auto index = static_cast<std::size_t>(day - 1);
  return index < statuses.size() ? statuses[index] : RewardStatus::Locked;
}

// [SECTION] changes

void HalvaneDailyRewardController::UnlockDailyReward(int day) {
  std::vector<RewardStatus>& statuses = record_->RewardStatus;
  if (day < 1 || static_cast<std::size_t>(day) > statuses.size()) {
    throw std::out_of_range("The daily-reward calendar has no day " + std::to_string(day));
  }
  // Replaces whatever status the day had, so a Claimed day passed here would become payable again.
  statuses[static_cast<std::size_t>(day - 1)] = RewardStatus::Unlocked;
  corbelin::SaveChangeNow(userDataServices_, logService_, "the daily reward's day " + std::to_string(day));
}

void HalvaneDailyRewardController::ClaimAllAvailableReward(const std::map<int, RectRef>& dayToView,
                                                           const std::string& claimSoundKey) {
  std::vector<RewardStatus>& statuses = record_->RewardStatus;
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    if (statuses[i] != RewardStatus::Unlocked) continue;
    const int day = static_cast<int>(i) + 1;
    const HalvaneDailyRewardRecord* row = blueprint_->TryGetValue(day);
    if (!row) {
      logService_->Error("The day table has no day " + std::to_string(day) + "; that day stays unclaimed");
      continue;
    }
    // Claimed before it is paid: the payment's own write takes the claim
    // with it.
    statuses[i] = RewardStatus::Claimed;
    const auto view = dayToView.find(day);
    const RectRef start = view == dayToView.end() ? RectRef(nullptr) : view->second;
    for (const auto& [rewardId, reward] : row->Reward) {
      // The payments are started but not awaited, so one call goes through all claimable days.
      inventoryDataController_->AddGenericReward(reward.RewardId, reward.RewardValue, start, claimSoundKey).Forget();
    }
  }
  corbelin::SaveChangeNow(userDataServices_, logService_, "the daily reward's claim");
}

}  // namespace halvane

#pragma once
// The rules of the daily reward. One more day becomes claimable each time
// 24 hours or more have passed since the previous unlock (by the device's
// local clock, not calendar days); every claimable day is paid at once on a
// claim; when every day has been claimed the calendar starts again at day 1
// on the next check a day later. Day numbers are 1-based, list positions
// 0-based.
//
// The calendar follows the day table: each check first brings the stored
// list to the table's length (new days Locked, days gone from the table
// dropped), so a content update neither breaks the popup nor strands a
// day. An empty table leaves the calendar alone. A claim looks each day's
// row up before marking it Claimed, so a day without a row keeps its status
// rather than losing its rewards.

#include <map>
#include <memory>
#include <string>

#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "halvane/daily_reward/halvane_daily_reward_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "halvane/services/internet_service.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/json/date_time.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace corbelin {
class ILogService;
}

namespace halvane {

class HalvaneFlyingAnimationController;
class HalvaneInventoryDataController;

class HalvaneDailyRewardController : public IHalvaneControllerData {
 public:
  using Interfaces = platform::Contracts<IHalvaneControllerData>;
  using RectRef = platform::ObjectRef<platform::RectTransform>;

  static constexpr int TotalDayInWeek = 7;

  // Built by the container: the internet service, the record (bound for
  // this class only), the day table, the inventory and the log; the flying
  // animation and the player-data store when bound.
  static std::shared_ptr<HalvaneDailyRewardController> Create(platform::DiContainer& container);
  HalvaneDailyRewardController(std::shared_ptr<IInternetService> internetService,
                               std::shared_ptr<HalvaneDailyRewardData> record,
                               std::shared_ptr<HalvaneDailyRewardBlueprint> dailyRewardBlueprint,
                               std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                               std::shared_ptr<corbelin::ILogService> logService,
                               std::shared_ptr<HalvaneFlyingAnimationController> flyingAnimationController = nullptr,
                               std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices = nullptr);

  std::shared_ptr<HalvaneDailyRewardData> Record() const { return record_; }
  const HalvaneDailyRewardBlueprint& Blueprint() const { return *blueprint_; }

  // The daily check; the only operation that unlocks days by time. Two
  // checks never interleave: a second waits for the first.
  platform::Task<> CheckRewardStatus();

  // True when some day waits to be claimed.
  bool CanClaimReward() const;
  // Position of the most recently unlocked day: the first Locked position
  // minus one, or the last position when none is Locked; -1 on an empty
  // calendar.
  int GetCurrentDayIndex() const;
  // The status of `day`. A day beyond the stored calendar (the table grew
  // since the last check) is Locked; a day below 1 is std::out_of_range.
  RewardStatus GetDateRewardStatus(int day) const;
  // Makes `day` claimable at once (taken early with a rewarded ad, so it is
  // written to the device at once); the time of the next daily unlock does
  // not move. std::out_of_range for a day outside the stored calendar.
  void UnlockDailyReward(int day);
  // Pays every claimable day and marks it Claimed; returns at once, the
  // amounts land while their flying animations run. `dayToView` gives the
  // rectangle each day's flying currency starts from (none: no flight);
  // `claimSoundKey` plays as the currency lands. The claims are written to
  // the device at once, with the amounts, so that a kill neither loses a
  // claimed reward nor offers it again.
  void ClaimAllAvailableReward(const std::map<int, RectRef>& dayToView, const std::string& claimSoundKey);
  const platform::DateTime& GetFirstTimeOpenedDate() const { return record_->FirstTimeOpenedDate; }

 private:
  platform::Task<> RunCheck();
  // -1 when no day is Locked.
  int FindFirstLockedIndex() const;
  void InitRewardStatus(const platform::DateTime& currentTime);
  // Brings the stored list to the table's length; false when the table is
  // empty (nothing to keep a calendar of).
  bool MatchTableLength();

  std::shared_ptr<IInternetService> internetService_;
  std::shared_ptr<HalvaneDailyRewardData> record_;
  std::shared_ptr<HalvaneDailyRewardBlueprint> blueprint_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<HalvaneFlyingAnimationController> flyingAnimationController_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  // The one slot of the check: true while a check runs.
  std::shared_ptr<bool> checking_ = std::make_shared<bool>(false);
};

}  // namespace halvane

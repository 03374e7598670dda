#pragma once
// The models of the daily-reward popup: the popup's own, one per day pack
// and one per reward of a pack. Pack and item models are shared between the
// popup and its lists, so a status the popup changes shows on the next bind.

#include <functional>
#include <memory>

#include "halvane/daily_reward/halvane_daily_reward_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_data.h"

namespace halvane {

class HalvaneDailyRewardPackPresenter;

struct HalvaneDailyRewardPopupModel {
  std::function<void()> OnClaimFinish;  // run after a claim, when set
};

struct HalvaneDailyRewardPackModel {
  HalvaneDailyRewardPackModel() = default;
  HalvaneDailyRewardPackModel(const HalvaneDailyRewardRecord* dailyRewardRecord, halvane::RewardStatus rewardStatus,
                              std::function<void(HalvaneDailyRewardPackPresenter&)> onClick)
      : OnClick(std::move(onClick)), RewardStatus(rewardStatus), DailyRewardRecord(dailyRewardRecord) {}

  std::function<void(HalvaneDailyRewardPackPresenter&)> OnClick;
  halvane::RewardStatus RewardStatus = halvane::RewardStatus::Locked;
  const HalvaneDailyRewardRecord* DailyRewardRecord = nullptr;  // the day's row
  bool IsGetWithAds = false;  // a locked day the player may take early with an ad
};

struct HalvaneDailyRewardItemModel {
  const HalvaneDailyRewardRecord* DailyRewardRecord = nullptr;
  const HalvaneRewardRecord* RewardRecord = nullptr;
  halvane::RewardStatus RewardStatus = halvane::RewardStatus::Locked;
  bool IsGetWithAds = false;
};

using HalvaneDailyRewardPackModelPtr = std::shared_ptr<HalvaneDailyRewardPackModel>;
using HalvaneDailyRewardItemModelPtr = std::shared_ptr<HalvaneDailyRewardItemModel>;

}  // namespace halvane

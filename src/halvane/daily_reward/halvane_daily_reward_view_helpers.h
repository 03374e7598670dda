#pragma once
// How a day pack and a reward item of the daily-reward popup look. The popup
// binds every pack and item through these two helpers, so a game restyles
// them by binding subclasses in their place.

#include <memory>
#include <string_view>

#include "corbelin/asset_library/i_game_assets.h"
#include "halvane/daily_reward/halvane_daily_reward_models.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneDailyRewardController;
class HalvaneDailyRewardItemPresenter;
class HalvaneDailyRewardItemView;
class HalvaneDailyRewardPackPresenter;
class HalvaneDailyRewardPackView;

class HalvaneDailyRewardItemViewHelper {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneDailyRewardController>;

  HalvaneDailyRewardItemViewHelper(std::shared_ptr<corbelin::IGameAssets> assets,
                                   std::shared_ptr<HalvaneDailyRewardController> controller)
      : gameAssets(std::move(assets)), dailyRewardController(std::move(controller)) {}
  virtual ~HalvaneDailyRewardItemViewHelper() = default;
  HalvaneDailyRewardItemViewHelper(const HalvaneDailyRewardItemViewHelper&) = delete;
  HalvaneDailyRewardItemViewHelper& operator=(const HalvaneDailyRewardItemViewHelper&) = delete;

  // Icon, amount text, and the reward or the lock.
  virtual void BindDataItem(const HalvaneDailyRewardItemModel& model, HalvaneDailyRewardItemView& view,
                            HalvaneDailyRewardItemPresenter& presenter);
  virtual void DisposeItem(HalvaneDailyRewardItemPresenter&) {}
  // Run when the item's day is claimed; nothing here.
  virtual void OnClaimReward(HalvaneDailyRewardItemPresenter&) {}

 protected:
  std::shared_ptr<corbelin::IGameAssets> gameAssets;
  std::shared_ptr<HalvaneDailyRewardController> dailyRewardController;
};

class HalvaneDailyRewardPackViewHelper {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneDailyRewardController>;

  static constexpr std::string_view TodayLabel = "TODAY";
  static constexpr std::string_view PrefixLabel = "DAY ";

  HalvaneDailyRewardPackViewHelper(std::shared_ptr<corbelin::IGameAssets> assets,
                                   std::shared_ptr<HalvaneDailyRewardController> controller)
      : gameAssets(std::move(assets)), dailyRewardController(std::move(controller)) {}
  virtual ~HalvaneDailyRewardPackViewHelper() = default;
  HalvaneDailyRewardPackViewHelper(const HalvaneDailyRewardPackViewHelper&) = delete;
  HalvaneDailyRewardPackViewHelper& operator=(const HalvaneDailyRewardPackViewHelper&) = delete;

  // Day label, current-day background, claimed and claim-by-ad marks, the
  // click, then (a second later for a day not claimed) the pack picture.
  // Runs on the frame loop without being awaited.
  virtual void BindDataItem(const HalvaneDailyRewardPackModel& model, HalvaneDailyRewardPackView& view,
                            HalvaneDailyRewardPackPresenter& presenter);
  virtual void DisposeItem(HalvaneDailyRewardPackPresenter&) {}
  // Run when the pack's day is claimed; nothing here.
  virtual void OnClaimReward(HalvaneDailyRewardPackPresenter&) {}

 protected:
  std::shared_ptr<corbelin::IGameAssets> gameAssets;
  std::shared_ptr<HalvaneDailyRewardController> dailyRewardController;
};

}  // namespace halvane

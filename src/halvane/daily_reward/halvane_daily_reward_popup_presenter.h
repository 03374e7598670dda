#pragma once
// The daily-reward popup: the calendar as a grid of day packs. The claim
// button (or a tap on a claimable pack) pays every claimable day at once; a
// locked pack offered for an early take is paid after a rewarded ad. Which
// locked days are offered follows the strategy of the feature settings:
// none, the next locked day, or the days listed in the settings. Under
// "none" the popup closes itself 1.5 s after a claim.

#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/daily_reward/halvane_daily_reward_blueprint.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_models.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/cancellation.h"

namespace halvane {

class HalvaneDailyRewardPackPresenter;

class HalvaneDailyRewardPopupPresenter
    : public HalvaneBasePopupPresenter<HalvaneDailyRewardPopupView, HalvaneDailyRewardPopupModel> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneDailyRewardPopupPresenter> kPopupInfo{"HalvaneDailyRewardPopupView",
                                                                                    false, true, true};
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, platform::DiContainer,
                                  HalvaneDailyRewardController, HalvaneDailyRewardBlueprint, HalvaneLevelDataController,
                                  HalvaneAdServiceWrapper, GameFeaturesSetting>;
  using HalvaneBasePopupPresenter::BindData;

  // Seconds of scaled game time before the popup closes itself after a claim.
  static constexpr double AutoCloseSeconds = 1.5;

  HalvaneDailyRewardPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                   std::shared_ptr<corbelin::ILogService> logService,
                                   platform::DiContainer& container,
                                   std::shared_ptr<HalvaneDailyRewardController> dailyRewardController,
                                   std::shared_ptr<HalvaneDailyRewardBlueprint> dailyRewardBlueprint,
                                   std::shared_ptr<HalvaneLevelDataController> levelDataController,
                                   std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                                   std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting);

  platform::Task<> BindData(std::shared_ptr<HalvaneDailyRewardPopupModel> model) override;
  // A claimable pack claims; a locked pack offered for an early take shows
  // the ad; other packs do nothing.
  void OnItemClick(HalvaneDailyRewardPackPresenter& packPresenter);
  // Pays every claimable day (see the header comment).
  void ClaimReward();
  // Shows the rewarded ad; once earned, unlocks the pack's day and claims.
  void ClaimAdsReward(const HalvaneDailyRewardPackModelPtr& packModel);
  // Cancels a pending automatic close.
  void Dispose() override;

  // One per day of the table, in table order; rebuilt on every open.
  const std::vector<HalvaneDailyRewardPackModelPtr>& ListRewardModel() const { return listRewardModel; }

 protected:
  void OnViewReady() override;

 private:
  // Marks the locked packs the player may take early.
  void ApplyPreReceiveStrategy();
  HalvaneDailyRewardPackAdapter* PackAdapter() const;
  platform::Task<> CloseAfterDelay(platform::CancellationToken token);
  void CancelAutoClose();

  platform::DiContainer* container_;  // the one that made this presenter
  std::shared_ptr<HalvaneDailyRewardController> dailyRewardController_;
  std::shared_ptr<HalvaneDailyRewardBlueprint> dailyRewardBlueprint_;
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  std::vector<HalvaneDailyRewardPackModelPtr> listRewardModel;
  std::unique_ptr<platform::CancellationTokenSource> closeViewCts;
  platform::Subscription claimClicked_;
  platform::Subscription closeClicked_;
};

}  // namespace halvane

#pragma once
// The daily-reward trigger: each time a screen is shown, decides whether the
// daily-reward popup is queued on it (through the action queue, on the screen
// current at that moment).
//
// A screen qualifies when the feature settings list its id
// (isCustomScreenTrigger, screenTriggerIds), or otherwise when it is one of
// the template's home screens. For a qualifying screen the reward calendar is
// brought up to date; then, while the remote switch IsDailyRewardEnable is
// on, the popup is queued when a day can be claimed. On the very first run
// (the preference "FirstOpenApp" unset) the popup stays closed unless the
// settings say showOnFirstOpen; once skipped, it stays closed for the run
// unless forced. Queuing schedules the daily-reward reminder too (the named
// reminder replaces its earlier copy).
//
// The daily reward itself (its calendar, popup and model) and the template's
// home screens are given by Traits:
//   struct Traits {
//     using Controller = ...;      // bool CanClaimReward(); Task<> CheckRewardStatus();
//     using PopupPresenter = ...;  // opened with a PopupModel
//     using PopupModel = ...;      // std::function<void()> OnClaimFinish;
//     static bool IsHomeScreen(const corbelin::IScreenPresenter&);
//   };
// HalvaneDailyRewardServiceOf<Traits> holds every rule; the daily reward binds
// its own instance.

#include <functional>
#include <memory>
#include <string>

#include "corbelin/screenflow/queue_action/game_queue_action_context.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/notification/i_notification_service.h"
#include "halvane/scenes/features_config/halvane_feature_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/preference_store.h"
#include "platform/tasks/task.h"

namespace halvane {

template <class Traits>
class HalvaneDailyRewardServiceOf : public platform::IInitializable {
 public:
  using Controller = typename Traits::Controller;
  using PopupPresenter = typename Traits::PopupPresenter;
  using PopupModel = typename Traits::PopupModel;
  using Inject = platform::Inject<platform::SignalSink, corbelin::IScreenManager, Controller, INotificationService,
                                  corbelin::GameQueueActionContext, HalvaneFeatureConfig, GameFeaturesSetting,
                                  platform::PreferenceStore>;
  using Interfaces = platform::Contracts<platform::IInitializable>;

  static constexpr const char* FirstOpenAppKey = "FirstOpenApp";

  HalvaneDailyRewardServiceOf(std::shared_ptr<platform::SignalSink> signalBus,
                              std::shared_ptr<corbelin::IScreenManager> screenManager,
                              std::shared_ptr<Controller> dailyRewardController,
                              std::shared_ptr<INotificationService> notificationService,
                              std::shared_ptr<corbelin::GameQueueActionContext> gameQueueActionContext,
                              std::shared_ptr<HalvaneFeatureConfig> featureConfig,
                              std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                              std::shared_ptr<platform::PreferenceStore> preferences)
      : signalBus_(std::move(signalBus)),
        screenManager_(std::move(screenManager)),
        controller_(std::move(dailyRewardController)),
        notificationService_(std::move(notificationService)),
        queue_(std::move(gameQueueActionContext)),
        featureConfig_(std::move(featureConfig)),
        gameFeaturesSetting_(std::move(gameFeaturesSetting)),
        preferences_(std::move(preferences)) {}
  ~HalvaneDailyRewardServiceOf() override { *alive_ = false; }
  HalvaneDailyRewardServiceOf(const HalvaneDailyRewardServiceOf&) = delete;
  HalvaneDailyRewardServiceOf& operator=(const HalvaneDailyRewardServiceOf&) = delete;

  void Initialize() override {
    subscription_ = signalBus_->template Subscribe<corbelin::ScreenShowSignal>(
        [this](const corbelin::ScreenShowSignal& signal) { OnScreenShow(signal.ScreenPresenter).Forget(); });
  }

  // ShowDailyRewardPopup with an empty claim-finished callback; does not wait
  // for the popup.
  platform::Task<> ShowDailyRewardPopupAsync(bool force) {
    ShowDailyRewardPopup({}, force);
    return platform::Task<>::Completed();
  }

  void ShowDailyRewardPopup(std::function<void()> onClaimReward, bool force) {
    if (!canShowReward_ && !force) return;
    const DailyRewardConfig& config = gameFeaturesSetting_->DailyRewardConfig();
    if (!config.showOnFirstOpen && IsFirstOpenGame()) {
      if (onClaimReward) onClaimReward();
      canShowReward_ = false;
      return;
    }
    if (!force && !controller_->CanClaimReward()) return;
    notificationService_->SetupCustomNotification(config.notificationId);
    auto model = std::make_shared<PopupModel>();
    model->OnClaimFinish = std::move(onClaimReward);
    queue_->template AddScreenToQueueAction<PopupPresenter, PopupModel>(std::move(model), "", "");
  }

  bool IsScreenCanShowDailyReward(const std::shared_ptr<corbelin::IScreenPresenter>& presenter) const {
    const DailyRewardConfig& config = gameFeaturesSetting_->DailyRewardConfig();
    if (config.isCustomScreenTrigger) {
      if (!presenter) return false;
      for (const std::string& id : config.screenTriggerIds)
        if (id == presenter->ScreenId()) return true;
      return false;
    }
    return presenter && Traits::IsHomeScreen(*presenter);
  }

  // True exactly once per install: the first call writes "FirstOpenApp" = 1.
  bool IsFirstOpenGame() {
    if (preferences_->GetInt(FirstOpenAppKey, 0) != 0) return false;
    preferences_->SetInt(FirstOpenAppKey, 1);
    return true;
  }

  bool CanShowReward() const { return canShowReward_; }

 private:
  platform::Task<> OnScreenShow(std::shared_ptr<corbelin::IScreenPresenter> presenter) {
    if (!IsScreenCanShowDailyReward(presenter)) co_return;
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<Controller> controller = controller_;
    const std::shared_ptr<HalvaneFeatureConfig> featureConfig = featureConfig_;
    co_await controller->CheckRewardStatus();
    if (!*alive || !featureConfig->IsDailyRewardEnable) co_return;
    co_await ShowDailyRewardPopupAsync(false);
  }

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<Controller> controller_;
  std::shared_ptr<INotificationService> notificationService_;
  std::shared_ptr<corbelin::GameQueueActionContext> queue_;
  std::shared_ptr<HalvaneFeatureConfig> featureConfig_;
  std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting_;
  std::shared_ptr<platform::PreferenceStore> preferences_;
  bool canShowReward_ = true;
  platform::SignalSubscription subscription_;
  // Cleared when the service goes, for checks that finish after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace halvane

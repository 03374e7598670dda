#pragma once
// The replay offer after a cut scene's ending: a 5-second countdown (after
// one second at "5") that offers to watch the cut scene again for a
// rewarded ad; declining, or the countdown running out, opens the ending
// screen.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/ui/halvane_ads_button.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/provider/screen_provider.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace pellucor {

struct ReplayScreenModel {
  explicit ReplayScreenModel(pellucor::CutSceneOption option = CutSceneOption::Good) : CutSceneOption(option) {}
  pellucor::CutSceneOption CutSceneOption;
};

class ReplayScreenView : public platform::Cloneable<ReplayScreenView, UIBaseView> {
 public:
  ReplayScreenView() = default;
  ReplayScreenView(const ReplayScreenView&) = default;

  platform::ObjectRef<halvane::HalvaneAdsButton> replayBtn;
  platform::ObjectRef<platform::Button> nothanksBtn;
  platform::ObjectRef<platform::Text> countdownTxt;
  platform::ObjectRef<platform::Image> fillImage;

 protected:
  void AwakeEngineEvent() override;
};

class ReplayScreenPresenter : public halvane::HalvaneBaseScreenPresenter<ReplayScreenView, ReplayScreenModel> {
 public:
  static constexpr corbelin::ScreenInfo<ReplayScreenPresenter> kScreenInfo{"ReplayScreenView"};
  static constexpr float CountdownSeconds = 5.0F;
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  TransitionManager, halvane::HalvaneLevelDataController, ScreenProvider>;
  ReplayScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
                        std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                        std::shared_ptr<TransitionManager> transitionManager,
                        std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                        std::shared_ptr<ScreenProvider> screenProvider);

  using HalvaneBaseScreenPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<ReplayScreenModel> screenModel) override;
  void Dispose() override;

  void StopCounter();
  void OnMoveNext();
  void OnClickReplay();
  float Counter() const { return counter_; }

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> InitCountdown();
  platform::Task<> OnSucceed();
  void ShowCounter(float value);

  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices_;
  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<ScreenProvider> screenProvider_;
  float counter_ = CountdownSeconds;
  platform::Tween countdownTween_;
  // Moves on after the current opening only, not a countdown of an earlier one.
  int opening_ = 0;
  // Set by StopCounter: a countdown stopped before its tween exists (in the
  // first second) must not start it afterwards.
  bool counterStopped_ = false;
  platform::Subscription replayClicked_;
  platform::Subscription noThanksClicked_;
};

}  // namespace pellucor

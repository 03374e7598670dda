/*
 * Runs the timed offer to watch a cut scene again. BindData resets the countdown state and starts
 * InitCountdown, which holds the full value for a moment and then lets a tween lower counter_ to
 * zero. The offer ends through OnMoveNext, reached by declining or by the tween's end, or through
 * OnClickReplay, which needs a rewarded ad before OnSucceed restarts the cut scene. Both stop the
 * countdown first. The opening_ number tells a countdown of the current opening from a leftover of
 * an earlier one.
 */
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/cut_scene/states/cutscene_states.h"
#include "pellucor/main/ui/screen/cut_scene/end_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/signals/main_scene_signals.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

void ReplayScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  replayBtn = corbelin::ReaimAtCopy(replayBtn, self);
  nothanksBtn = corbelin::ReaimAtCopy(nothanksBtn, self);
  countdownTxt = corbelin::ReaimAtCopy(countdownTxt, self);
  fillImage = corbelin::ReaimAtCopy(fillImage, self);
}

ReplayScreenPresenter::ReplayScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                             std::shared_ptr<corbelin::ILogService> logService,
                                             std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                                             std::shared_ptr<TransitionManager> transitionManager,
                                             std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                             std::shared_ptr<ScreenProvider> screenProvider)
    : HalvaneBaseScreenPresenter(std::move(signalBus), std::move(logService)),
      adServices_(std::move(adServices)),
      transitionManager_(std::move(transitionManager)),
      levelDataController_(std::move(levelDataController)),
      screenProvider_(std::move(screenProvider)) {}

void ReplayScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  ReplayScreenView* view = View();
  if (!view) return;
  if (halvane::HalvaneAdsButton* replay = view->replayBtn.Get()) {
    replay->OnViewReady(adServices_);
    replayClicked_ = replay->OnClick().Subscribe([this] { OnClickReplay(); });
  }
  if (platform::Button* noThanks = view->nothanksBtn.Get()) {
    noThanksClicked_ = noThanks->OnClick().Subscribe([this] { OnMoveNext(); });
  }
}

platform::Task<> ReplayScreenPresenter::BindData(std::shared_ptr<ReplayScreenModel> /*screenModel*/) {
  adServices_->ShowMREC<ReplayScreenPresenter>(corbelin::AdViewPosition::BottomCenter);
  // Raised before InitCountdown takes its copy. With a first opening numbered 1 and a second
  // numbered 2, a countdown still waiting from the first compares 1 with 2 and gives up.
  ++opening_;
  if (ReplayScreenView* view = View()) {
    // True is the value while the offer is open; OnMoveNext and OnClickReplay set false once a
    // choice is made.
    view->BlockRaycast(true);
    if (halvane::HalvaneAdsButton* replay = view->replayBtn.Get()) {
      replay->BindData(std::string(RewardPlacement::ReplayCutScene));
    }
  }
  // Both resets must come before InitCountdown: the tween starts from counter_, and a stop flag
  // left from the last opening would end the new countdown after its first second.
  counter_ = CountdownSeconds;
  counterStopped_ = false;
  // Not awaited, so binding completes at once and the screen does not wait for its own countdown.
  InitCountdown().Forget();
  return platform::Task<>::Completed();
}

void ReplayScreenPresenter::ShowCounter(float value) {
  ReplayScreenView* view = View();
  if (!view) return;
  // Halves go to the even neighbour (4.5 shows 4, 0.5 shows 0).
  if (platform::Text* text = view->countdownTxt.Get()) {
    text->SetText(fmt::format("{}", static_cast<int>(std::nearbyint(value))));
  }
  // The fill follows the exact value while the text is rounded: at 3.5 the text shows 4 and the
  // fill is 0.7.
  if (platform::Image* fill = view->fillImage.Get()) fill->SetFillAmount(value / CountdownSeconds);
}

platform::Task<> ReplayScreenPresenter::InitCountdown() {
  // Keeps the presenter alive over the delay, since its members are read on resuming.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const int opening = opening_;
  ShowCounter(CountdownSeconds);
  co_await platform::Delay(1.0, platform::TimeKind::Scaled);
  // Much can happen in that second: the screen may be bound again, the player may have chosen, or
  // the screen may no longer be open. In each case the tween must not start.
  if (opening != opening_ || counterStopped_ || ScreenStatus() != corbelin::ScreenStatus::Opened) co_return;
  // Linear from 5 to 0 over 5 seconds, so counter_ falls by one a second; after 2 seconds it is 3
  // and the fill 0.6.
  countdownTween_ = platform::TweenFloat([this] { return counter_; },
                                         [this](float value) {
                                           counter_ = value;
                                           ShowCounter(value);
                                         },
                                         0.0F, CountdownSeconds)
                        .SetEase(platform::Ease::Linear)
                        .OnComplete([this, opening] {
                          if (opening == opening_) OnMoveNext();
                        });
}

void ReplayScreenPresenter::StopCounter() {
  counterStopped_ = true;
  // Pausing leaves counter_ and the display where they are; the next countdown comes from a new
  // BindData.
  countdownTween_.Pause();
}

void ReplayScreenPresenter::OnMoveNext() {
  ReplayScreenView* view = View();
  if (!view) return;
  view->BlockRaycast(false);
  // Needed when the player declines early, as the tween would otherwise run out later and open the
  // ending screen a second time.
  StopCounter();
  const std::shared_ptr<ReplayScreenModel>& model = Model();
  screenProvider_
      ->ShowScreen<EndCutSceneScreenPresenter>(
          std::make_shared<EndCutSceneScreenModel>(model ? model->CutSceneOption : CutSceneOption::Good))
      .Forget();
}

void ReplayScreenPresenter::OnClickReplay() {
  if (ReplayScreenView* view = View()) view->BlockRaycast(false);
  // Stopped before the ad is requested, so the countdown cannot run out behind it and open the
  // ending screen.
  StopCounter();
  // The ad may end after this screen has gone with its scene.
  adServices_->ShowRewardedAd(
      std::string(RewardPlacement::ReplayCutScene),
      [this, weak = weak_from_this()] {
        if (weak.lock()) OnSucceed().Forget();
      },
      [this, weak = weak_from_this()] {
        if (!weak.lock()) return;
        ExtensionMethods::OnRewardedFail({}, [this] {
          // After a failed ad the buttons take taps again, but the countdown stays stopped, so the
          // player can retry or decline without a time limit.
          if (ReplayScreenView* view = View()) view->BlockRaycast(true);
        });
      });
}

platform::Task<> ReplayScreenPresenter::OnSucceed() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  co_await CloseViewAsync();
  // Steps back one level, for example from 6 to 5, before the signal is fired, so its handlers
  // find the earlier level selected.
  levelDataController_->SelectLevel(levelDataController_->CurrentLevel() - 1);
  SignalBus().Fire(ChangeCutSceneStateSignal{typeid(PlayCutsceneState)});
}

void ReplayScreenPresenter::Dispose() {
  HalvaneBaseScreenPresenter::Dispose();
  // The tween's callbacks capture this, so it must not go on running after the presenter is
  // disposed.
  countdownTween_.Kill(false);
}

}  // namespace pellucor

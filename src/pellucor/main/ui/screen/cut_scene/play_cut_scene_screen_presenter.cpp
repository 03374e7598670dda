/*
 * Wires the skip and home buttons of the screen shown while a cut scene plays, and carries out
 * what their taps ask for. OnViewReady subscribes to the buttons, and BindData readies the skip
 * button for an opening. A skip tap goes through a rewarded ad to OnSkip, which acts on whatever
 * is playing by then. A home tap goes through the quit popup, whose answer either closes that
 * popup or runs OnOkAsync to leave for HomeState.
 */
#include "pellucor/main/ui/screen/cut_scene/play_cut_scene_screen_presenter.h"

#include <functional>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

void PlayCutSceneScreenView::AwakeEngineEvent() {
  PellucorBaseScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  homeButton = corbelin::ReaimAtCopy(homeButton, self);
  skipCutSceneButton = corbelin::ReaimAtCopy(skipCutSceneButton, self);
}

PlayCutSceneScreenPresenter::PlayCutSceneScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<pellucor::ScreenProvider> screenProvider, platform::DiContainer& container,
    std::shared_ptr<LevelCutsceneManager> levelCutsceneManager, std::shared_ptr<TransitionManager> transitionManager)
    : PellucorBaseScreenPresenter(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider),
                                  container),
      ADServices(std::move(adServices)),
      levelCutsceneManager_(std::move(levelCutsceneManager)),
      transitionManager_(std::move(transitionManager)) {}

void PlayCutSceneScreenPresenter::OnViewReady() {
  PellucorBaseScreenPresenter::OnViewReady();
  PlayCutSceneScreenView* view = View();
  if (!view) return;
  if (halvane::HalvaneAdsButton* skip = view->skipCutSceneButton.Get()) {
    skip->OnViewReady(ADServices);
    // The handler captures this, so the subscription is held in a member and its life is tied to
    // the presenter's.
    skipClicked_ = skip->OnClick().Subscribe([this] { OnClickSkipCutScene(); });
  }
  if (platform::Button* home = view->homeButton.Get()) {
    homeClicked_ = home->OnClick().Subscribe([this] { OnClickHome(); });
  }
}

platform::Task<> PlayCutSceneScreenPresenter::BindData() {
  if (PlayCutSceneScreenView* view = View()) {
    if (halvane::HalvaneAdsButton* skip = view->skipCutSceneButton.Get()) {
      // OnSkip hides this button, so a new binding has to show it again.
      skip->GetGameObject().SetActive(true);
      skip->BindData(std::string(RewardPlacement::SkipCutScene));
    }
  }
  return PellucorBaseScreenPresenter::BindData();
}

void PlayCutSceneScreenPresenter::OnClickSkipCutScene() {
  // The ad may end after this screen has gone with its scene.
  ADServices->ShowRewardedAd(std::string(RewardPlacement::SkipCutScene), [this, weak = weak_from_this()] {
    if (weak.lock()) OnSkip();
  });
}

void PlayCutSceneScreenPresenter::OnSkip() {
  // Looked up when the ad ends, not at the tap. If nothing is playing by then, the method returns
  // and leaves the button visible.
  LevelCutsceneView* cutscene = levelCutsceneManager_->CurrentCutsceneView.Get();
  ICutscene* playing = cutscene ? cutscene->CurrentCutscenePlay() : nullptr;
  if (!playing) return;
  playing->Skip();
  if (PlayCutSceneScreenView* view = View()) {
    if (halvane::HalvaneAdsButton* skip = view->skipCutSceneButton.Get()) skip->GetGameObject().SetActive(false);
  }
}

void PlayCutSceneScreenPresenter::OnClickHome() { QuitAsync().Forget(); }

platform::Task<> PlayCutSceneScreenPresenter::QuitAsync() {
  // Holds the presenter across the wait for the popup, because quitPopup_ is written after the
  // coroutine resumes.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  std::function<void()> onOk = [this] { OnOkAsync().Forget(); };
  std::function<void()> onCancel = [this] {
    // Cancelling asks for the forced interstitial too, as confirming does.
    ADServices->ShowInterstitialAd(std::string(InterstitialPlacement::QuitCutScene), {}, true);
    CloseQuitPopup();
  };
  platform::Task<std::shared_ptr<NotificationPopupPresenter>> shown =
      Provider()->ShowNotify(std::string(NotifyId::Quit), true, std::move(onOk), std::move(onCancel));
  const std::shared_ptr<NotificationPopupPresenter> popup = co_await shown;
  // Known only after the wait; until then CloseQuitPopup finds no popup and does nothing.
  quitPopup_ = popup;
}

void PlayCutSceneScreenPresenter::CloseQuitPopup() {
  if (const std::shared_ptr<NotificationPopupPresenter> popup = quitPopup_.lock()) popup->CloseView();
}

platform::Task<> PlayCutSceneScreenPresenter::OnOkAsync() {
  // The screen closes itself halfway through this coroutine, yet the signal bus and the transition
  // manager are still needed afterwards, so the presenter keeps itself alive.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  ADServices->ShowInterstitialAd(std::string(InterstitialPlacement::QuitCutScene), {}, true);
  CloseQuitPopup();
  // The transition is awaited first so that it covers the closing of the view and the change of
  // state.
  co_await transitionManager_->ShowTransition<TitleTransitionPresenter>();
  co_await CloseViewAsync();
  SignalBus().Fire(ChangeGameStateSignal{typeid(HomeState)});
  // Uncovers the new state after the signal has been fired; nothing here depends on the end of the
  // hiding, so it is not awaited.
  transitionManager_->HideTransition().Forget();
}

}  // namespace pellucor

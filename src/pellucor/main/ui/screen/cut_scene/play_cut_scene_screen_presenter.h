/*
 * Declares the view and the presenter of the play screen, which also serve as bases for the choice
 * screen. The view holds references to its two buttons, and the presenter reads them through
 * View() and checks each for null before use. Ad service and cut-scene manager are open to derived
 * presenters, while the quit flow and its popup stay private.
 */
#pragma once
// The screen over a playing cut scene: a skip button that, after a rewarded
// ad, plays the running director at double speed, and a home button that,
// after the "Quit" notice, leaves the cut scene for the hub.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "pellucor/main/ui/base/pellucor_base_screen_presenter.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class PlayCutSceneScreenView : public platform::Cloneable<PlayCutSceneScreenView, PellucorBaseScreenView> {
 public:
  PlayCutSceneScreenView() = default;
  // Copies the references as they are, so a fresh copy still points at the template's buttons
  // until AwakeEngineEvent has run.
  PlayCutSceneScreenView(const PlayCutSceneScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> homeButton;
  platform::ObjectRef<halvane::HalvaneAdsButton> skipCutSceneButton;

 protected:
  void AwakeEngineEvent() override;
};

class PlayCutSceneScreenPresenter : public PellucorBaseScreenPresenter<PlayCutSceneScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<PlayCutSceneScreenPresenter> kScreenInfo{"PlayCutSceneScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneAdServiceWrapper,
                                  halvane::HalvaneInventoryDataController, pellucor::ScreenProvider,
                                  platform::DiContainer, LevelCutsceneManager, TransitionManager>;
  // The parameters follow the types of the Inject list in the same order; change both together.
  PlayCutSceneScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                              std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                              std::shared_ptr<pellucor::ScreenProvider> screenProvider, platform::DiContainer& container,
                              std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
                              std::shared_ptr<TransitionManager> transitionManager);

  platform::Task<> BindData() override;

  void OnClickSkipCutScene();
  // Runs when the rewarded ad has been earned; calling it directly skips without an ad.
  void OnSkip();
  void OnClickHome();

  // Const, so the service chosen at construction stays for the presenter's life; derived
  // presenters use it for their own ads.
  const std::shared_ptr<halvane::HalvaneAdServiceWrapper> ADServices;

 protected:
  void OnViewReady() override;
  const std::shared_ptr<LevelCutsceneManager>& CutsceneManager() const { return levelCutsceneManager_; }

 private:
  platform::Task<> QuitAsync();
  platform::Task<> OnOkAsync();
  void CloseQuitPopup();

  std::shared_ptr<LevelCutsceneManager> levelCutsceneManager_;
  std::shared_ptr<TransitionManager> transitionManager_;
  // Weak, so the presenter does not keep a popup alive that has been closed elsewhere.
  std::weak_ptr<NotificationPopupPresenter> quitPopup_;
  platform::Subscription skipClicked_;
  platform::Subscription homeClicked_;
};

}  // namespace pellucor

/*
 * Sets up the in-level screen in two stages: OnViewReady wires the buttons and injects the coin
 * label, while BindData writes what depends on the level and the ad placement. Widgets are reached
 * through references that may be empty, so a layout that lacks a button or label skips that step.
 * The click handlers call virtual hooks, which lets a subclass change a button's effect without
 * wiring it again.
 */
#include "halvane/scenes/game_flow/halvane_gameplay_screen_presenter.h"

#include "corbelin/screenflow/scene_director.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/scenes/game_flow/halvane_home_screen_presenters.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "platform/di/di_container.h"

namespace halvane {

// The container comes in by reference and is kept as a plain pointer, so it has to outlive the
// presenter.
HalvaneGameplayScreenPresenter::HalvaneGameplayScreenPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<corbelin::IScreenManager> screenManager, std::shared_ptr<corbelin::SceneDirector> sceneDirector,
    platform::DiContainer& container)
    : HalvaneBaseScreenPresenter(std::move(signalBus)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      levelDataController_(std::move(levelDataController)),
      screenManager_(std::move(screenManager)),
      sceneDirector_(std::move(sceneDirector)),
      container_(&container) {}

void HalvaneGameplayScreenPresenter::OnViewReady() {
  HalvaneBaseScreenPresenter::OnViewReady();
  HalvaneGameplayScreen* view = View();
  if (!view) return;
  if (HalvaneAdsButton* skip = view->btnSkip.Get()) skip->OnViewReady(adServiceWrapper_);
  // Emptied before wiring, so the list holds just the subscriptions made by this call.
  clicks_.clear();
  WireButton(clicks_, view->btnHome, [this] { platform::Forget(OnOpenHome()); });
  WireButton(clicks_, view->btnReplay, [this] { OnClickReplay(); });
  WireButton(clicks_, view->btnSkip, [this] { OnClickSkip(); });
  InjectCurrencyView(*container_, view->currencyView);
}

platform::Task<> HalvaneGameplayScreenPresenter::BindData() {
  if (HalvaneGameplayScreen* view = View()) {
    if (HalvaneAdsButton* skip = view->btnSkip.Get()) skip->BindData(AdPlacement());
    // The label needs a current level to exist by now, as its record is read directly; level 7
    // shows as "Level 7".
    if (platform::Text* label = view->levelText.Get())
      label->SetText("Level " + std::to_string(levelDataController_->GetCurrentLevelData()->Level));
  }
  return platform::Task<>::Completed();
}

void HalvaneGameplayScreenPresenter::Dispose() {
  // The view may already be gone at this point, in which case there is no button to release.
  if (HalvaneGameplayScreen* view = View()) {
    if (HalvaneAdsButton* skip = view->btnSkip.Get()) skip->Dispose();
  }
}

platform::Task<> HalvaneGameplayScreenPresenter::OnOpenHome() {
  co_await screenManager_->OpenScreen<HalvaneHomeTapToPlayScreenPresenter>();
}

void HalvaneGameplayScreenPresenter::OpenNextScene() {
  platform::Forget(sceneDirector_->LoadSingleSceneAsync(NextSceneToLoad(), platform::LoadSceneMode::Single, true));
}

}  // namespace halvane

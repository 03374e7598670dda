/*
 * Serves as a base for a game's own in-level screen: the scene name, the ad placement and the
 * button hooks are all virtual. Inject lists the dependencies in the order in which the
 * constructor takes them.
 */
#pragma once
// The template's in-level heads-up screen: home (back to the tap-to-play
// home), replay and skip hooks (skip is a rewarded-ad offer that becomes
// clickable once an ad is ready), the coin label and "Level N".

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/scene_director.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"


namespace halvane {


class HalvaneGameplayScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneGameplayScreen> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneGameplayScreenPresenter> kScreenInfo{"HalvaneGameplayScreen"};
  using Inject = platform::Inject<platform::SignalBus, HalvaneAdServiceWrapper, HalvaneLevelDataController,
                                  corbelin::IScreenManager, corbelin::SceneDirector, platform::DiContainer>;

  HalvaneGameplayScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                 std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                                 std::shared_ptr<HalvaneLevelDataController> levelDataController,
                                 std::shared_ptr<corbelin::IScreenManager> screenManager,
                                 std::shared_ptr<corbelin::SceneDirector> sceneDirector, platform::DiContainer& container);

  // The returned task is already complete, so opening the screen does not wait on anything here.
  platform::Task<> BindData() override;
  void Dispose() override;

  // Asked for at the moment OpenNextScene runs, so an override may pick the scene from the state
  // at that time.
  virtual std::string NextSceneToLoad() const { return "1.MainScene"; }
  // Handed to the skip button on each BindData.
  virtual std::string AdPlacement() const { return "skip_level"; }
  // Returns the task so that a caller can wait for the home screen; the home button's handler lets
  // it run unawaited.
  virtual platform::Task<> OnOpenHome();
  // Does nothing until a subclass overrides it, though the replay button is wired to it.
  virtual void OnClickReplay() {}
  virtual void OnClickSkip() {}
  // Loads NextSceneToLoad as the only scene, without waiting.
  virtual void OpenNextScene();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<corbelin::SceneDirector> sceneDirector_;
  // Not owned; used in OnViewReady to inject the coin label.
  platform::DiContainer* container_;
  // The handlers capture this presenter as a raw pointer, so their subscriptions are kept with the
  // object they call into.
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane

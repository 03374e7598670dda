#pragma once
// The choice screen: the play screen with three branch slots for the
// branches of the current holder (slot 1 and 2 the first two non-hybrid
// branches, the third slot the first hybrid branch or else the third
// non-hybrid one). Choosing a branch, after a rewarded ad when it asks for
// one, records the choice, stops what plays, plays the branch and goes
// back to the play screen. One choice is taken per opening: a second tap
// (on any slot) before the screen is gone does nothing.

#include <memory>

#include "corbelin_services/analytics/i_analytic_services.h"
#include "pellucor/main/ui/screen/cut_scene/play_cut_scene_screen_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/select_cut_scene_button_view.h"
#include "pellucor/scenes/localization/localization_system.h"

namespace pellucor {

class SelectCutSceneScreenView : public platform::Cloneable<SelectCutSceneScreenView, PlayCutSceneScreenView> {
 public:
  SelectCutSceneScreenView() = default;
  SelectCutSceneScreenView(const SelectCutSceneScreenView&) = default;

  platform::ObjectRef<SelectCutSceneButtonView> selectCutSceneButtonView1;
  platform::ObjectRef<SelectCutSceneButtonView> selectCutSceneButtonView2;
  platform::ObjectRef<SelectCutSceneButtonView> selectCutSceneButtonViewHybrid;

 protected:
  void AwakeEngineEvent() override;
};

class SelectCutSceneScreenPresenter : public PlayCutSceneScreenPresenter {
 public:
  static constexpr corbelin::ScreenInfo<SelectCutSceneScreenPresenter> kScreenInfo{"SelectCutSceneScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneAdServiceWrapper,
                                  halvane::HalvaneInventoryDataController, pellucor::ScreenProvider,
                                  platform::DiContainer, LevelCutsceneManager, TransitionManager,
                                  corbelin::IAnalyticServices, LocalizationSystem>;
  SelectCutSceneScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                                std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                std::shared_ptr<pellucor::ScreenProvider> screenProvider,
                                platform::DiContainer& container,
                                std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
                                std::shared_ptr<TransitionManager> transitionManager,
                                std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                                std::shared_ptr<LocalizationSystem> localizationSystem);

  platform::Task<> BindData() override;
  void Dispose() override;

  void PlayCutScene(ISelectableCutscene* branch);
  void Play(ISelectableCutscene* branch);
  void TrackCutScene(const CutSceneConfig& config);

  // The view read as the choice screen's; throws std::bad_cast for a view
  // of another type.
  SelectCutSceneScreenView& ChoiceView() const;

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  bool choiceTaken_ = false;
  platform::ObjectRef<LevelCutsceneView> boundView_;
};

}  // namespace pellucor

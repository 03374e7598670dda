#pragma once
// The ending screen of a cut scene: the picture of the ending reached, 50
// coins (Next) or 50 times the multiplier of the slider's zone (after a
// rewarded ad), then the ending's life points and the after-end state. The
// screen moves the cut scene on once per opening: a tap on Next while the
// slider's reward is under way (or a second tap) does nothing.

#include <memory>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "halvane/ui/halvane_currency_view.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/cut_scene/cut_scene_option.h"
#include "pellucor/main/systems/run_time_data/update_cat_stat_handler.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "pellucor/main/ui/items/currency_slider_item.h"
#include "pellucor/main/ui/transition/transition_manager.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "corbelin/audio/i_audio_service.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pellucor {

struct EndCutSceneScreenModel {
  explicit EndCutSceneScreenModel(pellucor::CutSceneOption option = CutSceneOption::Good) : CutSceneOption(option) {}
  pellucor::CutSceneOption CutSceneOption;
};

class EndCutSceneScreenView : public platform::Cloneable<EndCutSceneScreenView, UIBaseView> {
 public:
  EndCutSceneScreenView() = default;
  EndCutSceneScreenView(const EndCutSceneScreenView&) = default;

  platform::ObjectRef<platform::GameObject> badEndObj;
  platform::ObjectRef<platform::GameObject> goodEndObj;
  platform::ObjectRef<platform::GameObject> hybridEndObj;
  platform::ObjectRef<CurrencySliderItem> currencySliderItem;
  platform::ObjectRef<halvane::HalvaneCurrencyView> currencyView;
  platform::ObjectRef<platform::Button> nextButton;
  platform::ObjectRef<platform::Text> defaultCurencyRewardTxt;
  platform::ObjectRef<platform::Transform> confettiPos;

  // Touches on or off; off comes back on by itself 2 (scaled) seconds later,
  // unless the view was closed meanwhile: a closed view stays parked,
  // invisible, over the next screen and must not take its touches.
  platform::Task<> SetBlockRaycast(bool isBlock);
  platform::Task<> Close() override;

 protected:
  void AwakeEngineEvent() override;

 private:
  int closings_ = 0;
};

class EndCutSceneScreenPresenter
    : public halvane::HalvaneBaseScreenPresenter<EndCutSceneScreenView, EndCutSceneScreenModel> {
 public:
  static constexpr corbelin::ScreenInfo<EndCutSceneScreenPresenter> kScreenInfo{"EndCutSceneScreenView"};
  static constexpr const char* CurrencyId = "Coin";
  static constexpr int DefaultRewardValue = 50;

  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, halvane::HalvaneAdServiceWrapper,
                                  SpawnVfxSystem, UserLocalDataController, UpdateCatStatHandler,
                                  GameplayMiscParamBlueprint, TransitionManager, halvane::HalvaneInventoryDataController,
                                  platform::DiContainer, corbelin::IAudioService>;
  EndCutSceneScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<corbelin::ILogService> logService,
                             std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices,
                             std::shared_ptr<SpawnVfxSystem> spawnVfxSystem,
                             std::shared_ptr<UserLocalDataController> userLocalDataController,
                             std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
                             std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                             std::shared_ptr<TransitionManager> transitionManager,
                             std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                             platform::DiContainer& container, std::shared_ptr<corbelin::IAudioService> audioService);

  using HalvaneBaseScreenPresenter::BindData;
  platform::Task<> BindData(std::shared_ptr<EndCutSceneScreenModel> screenModel) override;
  void Dispose() override;

  void InitCurrencySliderItem();
  // Throws std::out_of_range for an option outside the three.
  void ShowCutSceneOption(const EndCutSceneScreenModel& model);
  void OnClickNext();
  void MoveToNextState();
  void OnAddLifeStat();

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> NextAsync();
  pellucor::CutSceneOption Option() const;

  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServices_;
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem_;
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
  std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler_;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint_;
  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::weak_ptr<platform::DiContainer> container_;
  std::shared_ptr<corbelin::IAudioService> audioService_;
  platform::ObjectRef<platform::RectTransform> rect_;
  // A reward path (Next, or the slider's ad) has started this opening.
  bool rewardStarted_ = false;
  bool movedOn_ = false;
  platform::Subscription nextClicked_;
  platform::Subscription sliderClicked_;
};

}  // namespace pellucor

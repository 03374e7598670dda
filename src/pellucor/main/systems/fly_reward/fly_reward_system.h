#pragma once
// The fly reward: a small bonus button that drifts across the screen,
// bouncing off its edges, while one of four screens is open (feed the cat,
// decoration upgrade, home, skin shop). Tapping it offers a rewarded ad
// whose reward adds coins that fly to the coin counter. Whether it shows
// when one of those screens opens is a coin toss, forced after a configured
// number of misses, and only while a rewarded ad is ready; a draw that finds
// no ad leaves the button hidden and the next opening draws again.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_subscription.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "platform/di/signal_bus.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class AssetSystem;
}

namespace pellucor {

// The button's template, under FlyRewardSystem::FlyRewardId.
void RegisterFlyRewardAssets(platform::AssetSystem& assets);

class FlyRewardView : public platform::Cloneable<FlyRewardView> {
 public:
  FlyRewardView() = default;
  FlyRewardView(const FlyRewardView& other);

  platform::ObjectRef<halvane::HalvaneAdsButton> AdsButton;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class FlyRewardSystem : public platform::IInitializable {
 public:
  static constexpr const char* FlyRewardId = "FlyRewardView";
  using Interfaces = platform::Contracts<platform::IInitializable>;
  using Inject = platform::Inject<corbelin::IGameAssets, halvane::HalvaneAdServiceWrapper, RootUIOverlayEffect,
                                  halvane::HalvaneInventoryDataController, GameplayMiscParamBlueprint,
                                  corbelin::ILogService, platform::SignalSink>;

  FlyRewardSystem(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                  std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                  std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint,
                  std::shared_ptr<corbelin::ILogService> logService, std::shared_ptr<platform::SignalSink> signalBus);
  ~FlyRewardSystem() override;

  void Initialize() override;
  platform::Task<> ShowFlyReward(bool isRandomShow, bool show);
  void DisableFlyReward();
  bool IsShowing() const { return isShowing; }

  // The screens on which the button may show, in order.
  const std::vector<std::type_index>& ScreenShowFlyReward() const { return screenShowFlyReward; }
  int CountTimeShowMiss() const { return countTimeShowMiss; }
  FlyRewardView* View() const { return view.Get(); }
  const glm::vec2& FlyDirection() const { return flyDirection; }

  platform::Task<> InitView();
  void PlayAnimation();
  void Fly();
  bool CanReflect(glm::vec2& normalReflect);
  void AddCoin();
  void OnClickAdsButton();
  void OnScreenShow(const corbelin::ScreenShowSignal& obj);

 private:
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<GameplayMiscParamBlueprint> miscParamBlueprint_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::shared_ptr<platform::SignalSink> signalBus_;

  std::vector<std::type_index> screenShowFlyReward;
  platform::ObjectRef<FlyRewardView> view;
  platform::ObjectRef<platform::RectTransform> viewRect;
  bool isShowing = false;
  bool isDrawing_ = false;  // a draw is waiting for the button to be made
  glm::vec2 flyDirection{0, 0};
  bool isOutRangeScreen = false;
  bool isReflected = false;
  int countTimeShowMiss = 0;
  platform::Subscription flyDisposable;
  platform::Subscription adsClick_;
  platform::SignalSubscription screenShow_;
  // The system ends with its scene; the ads and the asset library do not.
  platform::AliveFlag alive_;
};

}  // namespace pellucor

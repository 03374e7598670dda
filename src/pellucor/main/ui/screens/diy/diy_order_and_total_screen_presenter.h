/*
 * Pairs a view that holds scene references with a presenter that drives them. For one visit the
 * presenter runs BindData, which starts InitOrder and InitStar side by side, then a button
 * handler, and at the end CloseViewAsync and Dispose. The payment state, coinToAdd and collected_,
 * is reset by BindData and shared by the star sequence, both payment buttons and the hook for
 * leaving.
 */
#pragma once
// The DIY screen that frames each dish: at the start of a visit the cat's
// order in a bubble with a start button; after the cat has eaten, the same
// screen shows the dish's stars (score + 1) and coins with Continue and a
// doubled reward for an ad, while its bubble still shows the order those
// stars rate. Continue or the reward draws the next order and starts it.

#include <memory>
#include <vector>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/diy_interstitial_manager.h"
#include "pellucor/main/gameplay/diy/diy_state_machine.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "pellucor/main/systems/vfx/spawn_vfx_system.h"
#include "pellucor/main/ui/items/canvas_group_controller.h"
#include "pellucor/main/ui/items/star_item.h"
#include "pellucor/main/ui/screens/diy/diy_back_to_home_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_order_item.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/text.h"

namespace pellucor {

class DIYOrderAndTotalScreenView
    : public platform::Cloneable<DIYOrderAndTotalScreenView, DIYBackToHomeScreenView> {
 public:
  DIYOrderAndTotalScreenView() = default;
  // Copies the references as they are, so a fresh copy names the template's objects until
  // AwakeEngineEvent has run.
  DIYOrderAndTotalScreenView(const DIYOrderAndTotalScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Transform> heartFxPosition;
  platform::ObjectRef<platform::Button> startOrderBtn;
  platform::ObjectRef<DIYOrderItem> orderItem;
  // Enabled in StartState only, once the order's pictures have loaded.
  platform::ObjectRef<CanvasGroupController> startOrderCanvasGroupController;
  platform::ObjectRef<platform::Button> continueBtn;
  platform::ObjectRef<halvane::HalvaneAdsButton> rewardBtn;
  platform::ObjectRef<platform::Text> rewardBonusTxt;
  platform::ObjectRef<CanvasGroupController> continueCanvasGroupController;
  platform::ObjectRef<CanvasGroupController> totalCanvasGroupController;
  platform::ObjectRef<CanvasGroupController> rewardCanvasGroupController;
  // Position handed to AddCurrency with each payment.
  platform::ObjectRef<platform::RectTransform> currencyAddPosition;
  // Lit from the front, so list order is the order in which the stars appear.
  std::vector<platform::ObjectRef<StarItem>> listStar;

  // The getters that return a pointer can give null, so callers test the result, and after a wait
  // they ask again rather than reuse the old pointer.
  platform::Transform* HeartFxPosition() const { return heartFxPosition.Get(); }
  platform::Button* StartOrderBtn() const { return startOrderBtn.Get(); }
  DIYOrderItem* OrderItem() const { return orderItem.Get(); }
  CanvasGroupController* StartOrderCanvasGroupController() const { return startOrderCanvasGroupController.Get(); }
  platform::Button* ContinueBtn() const { return continueBtn.Get(); }
  halvane::HalvaneAdsButton* RewardBtn() const { return rewardBtn.Get(); }
  platform::Text* RewardBonusTxt() const { return rewardBonusTxt.Get(); }
  CanvasGroupController* ContinueCanvasGroupController() const { return continueCanvasGroupController.Get(); }
  CanvasGroupController* TotalCanvasGroupController() const { return totalCanvasGroupController.Get(); }
  CanvasGroupController* RewardCanvasGroupController() const { return rewardCanvasGroupController.Get(); }
  platform::RectTransform* CurrencyAddPosition() const { return currencyAddPosition.Get(); }
  const std::vector<platform::ObjectRef<StarItem>>& ListStar() const { return listStar; }

 protected:
  void AwakeEngineEvent() override;
};

// Must be owned by a shared_ptr: its coroutines and the ad callback rely on shared_from_this and
// weak_from_this.
class DIYOrderAndTotalScreenPresenter : public DIYBackToHomeScreenPresenter<DIYOrderAndTotalScreenView> {
  using Base = DIYBackToHomeScreenPresenter<DIYOrderAndTotalScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<DIYOrderAndTotalScreenPresenter> kScreenInfo{"DIYOrderAndTotalScreenView"};
  // Factor on the coins for the ad reward: 25 coins become 50.
  static constexpr int MultipleCoin = 2;
  // Seconds between showing the total panel and working out the coins for the first star.
  static constexpr double DelayInitStar = 1.0;
  // Used for the panels that appear and for each star; panels that close use a separate, longer
  // fade.
  static constexpr float CanvasChangeDuration = 0.5F;

  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, DIYDataManager, RunTimeData, DIYStateMachine,
                                  GameplayMiscParamBlueprint, halvane::HalvaneAdServiceWrapper, SpawnVfxSystem,
                                  DIYInterstitialManager>;

  // Parameters follow the order of the Inject list above, so a dependency added to one belongs at
  // the same place in the other.
  DIYOrderAndTotalScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                  std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                                  std::shared_ptr<DIYDataManager> diyDataManager,
                                  std::shared_ptr<RunTimeData> runTimeData,
                                  std::shared_ptr<DIYStateMachine> diyStateMachine,
                                  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                                  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem,
                                  std::shared_ptr<DIYInterstitialManager> diyInterstitialManager);

  platform::Task<> BindData() override;
  platform::Task<> CloseViewAsync() override;
  void Dispose() override;

  void OnPreCloseView();
  void InitRecipe();
  void OnChangeToNextState();
  void OnStarOrder() { OnChangeToNextState(); }
  platform::Task<> InitOrder();
  // Does nothing outside TotalState, so BindData can start it in any state.
  platform::Task<> InitStar();
  void OnClickContinue() { Continue().Forget(); }
  void OnClickReward();

  // The coins of the dish shown (0 before the result has them).
  int CoinToAdd() const { return coinToAdd; }

 protected:
  void OnViewReady() override;
  // Leaving the result before collecting pays the dish's coins.
  platform::Task<> BeforeLeave() override;

 private:
  // Pays coinToAdd and goes on through the interstitial step, whereas CollectReward pays the
  // multiplied sum and goes straight on.
  platform::Task<> Continue();
  platform::Task<> CollectReward();
  // True in TotalState until a payment starts; BeforeLeave pays only while this holds.
  bool ShowsUncollectedResult() const;

  std::shared_ptr<DIYDataManager> diyDataManager;
  std::shared_ptr<RunTimeData> runTimeData;
  std::shared_ptr<DIYStateMachine> diyStateMachine;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper;
  std::shared_ptr<SpawnVfxSystem> spawnVfxSystem;
  std::shared_ptr<DIYInterstitialManager> diyInterstitialManager;
  // Filled by InitStar after its first delay and set back to 0 by BindData.
  int coinToAdd = 0;
  // Set when this result's coins have been paid (or are being paid).
  bool collected_ = false;
  // Made in OnViewReady and not renewed by BindData, so a click is handled once however often the
  // screen is bound.
  std::vector<platform::Subscription> clicks_;
};

}  // namespace pellucor

/*
 * Declares presenters that turn the result of a level into sound, ads, an unlock animation and
 * ways out of the screen. The lose and win presenters stand alone, while the two alternative ones
 * share a template base that owns the services, the click list and the next button. Each wires its
 * buttons to virtual methods, so a game changes behaviour by overriding a hook and leaves the
 * wiring alone. Whatever BindData puts on show beyond the view's own lifetime, such as ads or the
 * looping glow, is ended in Dispose.
 */
#pragma once
// The template's end-of-level screens: win (sound, an x2 reward ad offer,
// the item-unlock progress display, an optional light glow and star rate),
// lose, and the two alternative end screens on a common base (each with a
// centred MREC; the win variant hides the banner while it is open). Home,
// replay and next go back to the simple home; the other hooks are empty.

#include <memory>
#include <string>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"
#include "halvane/scenes/game_flow/template_screen_wiring.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/services/halvane_sound_services.h"
#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"


namespace halvane {


// [SECTION] Lose

class HalvaneLoseScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneLoseScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneLoseScreenPresenter> kScreenInfo{"HalvaneLoseScreenView"};
  using Inject = platform::Inject<platform::SignalBus, HalvaneAdServiceWrapper, HalvaneSoundServices,
                                  corbelin::IScreenManager, platform::DiContainer>;

  HalvaneLoseScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                             std::shared_ptr<HalvaneSoundServices> soundServices,
                             std::shared_ptr<corbelin::IScreenManager> screenManager, platform::DiContainer& container);

  platform::Task<> BindData() override;
  void Dispose() override;

  // Handed to the skip button on each BindData, so an override changes the placement without
  // touching the wiring.
  virtual std::string AdPlacement() const { return "replay"; }
  virtual void OnClickHome();
  // Already attached to its button by OnViewReady, so a subclass only has to override it.
  virtual void OnClickReplay() {}
  virtual void OnClickSkip() {}

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<HalvaneSoundServices> soundServices_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  // Not owned; the container has to outlive the presenter, which uses it to inject the currency
  // view.
  platform::DiContainer* container_;
  // Subscriptions whose handlers capture a bare this, so they belong to the presenter and are
  // renewed in OnViewReady.
  std::vector<platform::Subscription> clicks_;
};

// [SECTION] Win

struct HalvaneWinScreenModel {
  // Stores the values as given, without clamping. For example 0.4 and 0.6 make the text run from
  // 40% to 60%.
  HalvaneWinScreenModel(std::string itemId, float itemUnlockLastValue, float itemUnlockNewValue, int starRate)
      : ItemId(std::move(itemId)),
        ItemUnlockLastValue(itemUnlockLastValue),
        ItemUnlockNewValue(itemUnlockNewValue),
        StarRate(starRate) {}
  std::string ItemId;
  float ItemUnlockLastValue;  // 0 to 1, before this win
  // At 1 or above the item becomes owned when the animation ends; anything lower marks it in
  // progress.
  float ItemUnlockNewValue;   // after it
  // Read only when the view has useStarRate switched on.
  int StarRate;
};

// Takes its data through a model, unlike the other end screens, because the unlock display needs
// the item and its progress before and after the win.
class HalvaneWinScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneWinScreenView, HalvaneWinScreenModel> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneWinScreenPresenter> kScreenInfo{"HalvaneWinScreenView"};
  // Shared by the text, image and slider tweens, so they run side by side and finish together.
  static constexpr double kProgressSeconds = 0.5;
  // Length of one pass of the glow; the way back takes as long again.
  static constexpr double kGlowTurnSeconds = 5.0;
  using Inject = platform::Inject<platform::SignalBus, corbelin::ILogService, HalvaneAdServiceWrapper,
                                  HalvaneSoundServices, HalvaneInventoryDataController, corbelin::IGameAssets,
                                  corbelin::IScreenManager, platform::DiContainer>;

  HalvaneWinScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<corbelin::ILogService> logService,
                            std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                            std::shared_ptr<HalvaneSoundServices> soundServices,
                            std::shared_ptr<HalvaneInventoryDataController> inventoryDataController,
                            std::shared_ptr<corbelin::IGameAssets> gameAssets,
                            std::shared_ptr<corbelin::IScreenManager> screenManager, platform::DiContainer& container);

  using HalvaneBaseScreenPresenter::BindData;
  // The using line above keeps the base's other BindData overloads visible, which this declaration
  // would otherwise hide.
  platform::Task<> BindData(std::shared_ptr<HalvaneWinScreenModel> model) override;
  void Dispose() override;

  virtual std::string AdPlacement() const { return "x2_reward"; }
  virtual void OnClickHome();
  virtual void OnClickReplay();
  virtual void OnClickNext();
  virtual void OnClickAds();
  // Called when the progress animation completes with a new value of at least 1, provided the
  // presenter still exists. The default marks the item as owned, so an override that still wants
  // this must call it.
  virtual void OnItemUnlock(const std::string& itemId);

  // The progress display; runs on after the screen has opened. A bad item
  // id ends it with the table's error, reported by the frame loop.
  platform::Task<> ItemUnlockProgress(std::string itemId, float lastValue, float newValue);

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<HalvaneSoundServices> soundServices_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  std::shared_ptr<corbelin::IGameAssets> gameAssets_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::DiContainer* container_;
  // Set only when the view uses the glow. The tween loops without end, so it is held here for
  // Dispose to kill.
  platform::Tween tweenSpin;
  std::vector<platform::Subscription> clicks_;
};

// [SECTION] Alternative end screens

template <class TView>
class BaseEndGameScreenPresenter : public HalvaneBaseScreenPresenter<TView> {
 public:
  // Both alternative presenters inherit this constructor, so a parameter added here must also go
  // into their Inject lists.
  BaseEndGameScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                             std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
                             std::shared_ptr<HalvaneSoundServices> soundServices, platform::DiContainer& container)
      : HalvaneBaseScreenPresenter<TView>(std::move(signalBus)),
        adServiceWrapper_(std::move(adServiceWrapper)),
        soundServices_(std::move(soundServices)),
        container_(&container) {}

  virtual void OnClickNext() {}

 protected:
  // Resets clicks_ before it wires the next button. An override has to call this first and add its
  // own subscriptions afterwards, or they are wiped.
  void OnViewReady() override {
    HalvaneBaseScreenPresenter<TView>::OnViewReady();
    // The base class depends on TView, so View is found only through this->.
    TView* view = this->View();
    if (!view) return;
    clicks_.clear();
    if (platform::Button* next = view->btnNext.Get()) clicks_.push_back(next->OnClick().Subscribe([this] { OnClickNext(); }));
  }

  std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<HalvaneSoundServices> soundServices_;
  platform::DiContainer* container_;
  std::vector<platform::Subscription> clicks_;
};

// Offers to continue after a rewarded ad. The click leads to OnContinue, which shows the ad, and
// the ad's callback leads to AfterWatchAd.
class HalvaneLoseOp2Presenter : public BaseEndGameScreenPresenter<HalvaneLoseOP2Screen> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneLoseOp2Presenter> kScreenInfo{"HalvaneLoseOP2Screen"};
  using Inject = platform::Inject<platform::SignalBus, HalvaneAdServiceWrapper, HalvaneSoundServices, platform::DiContainer>;
  using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

  platform::Task<> BindData() override;
  void Dispose() override;

  virtual void OnContinue();
  // Runs from the ad callback, possibly long after the click, and is skipped if the presenter has
  // been destroyed by then.
  virtual void AfterWatchAd() {}

 protected:
  void OnViewReady() override;
};

// Offers a larger reward for watching an ad. It also takes over the banner for as long as it is
// open, so BindData and Dispose have to stay a matching pair.
class HalVaneWinOp2ScreenPresenter : public BaseEndGameScreenPresenter<HalvaneWinOP2Screen> {
 public:
  static constexpr corbelin::ScreenInfo<HalVaneWinOp2ScreenPresenter> kScreenInfo{"HalvaneWinOP2Screen"};
  using Inject = platform::Inject<platform::SignalBus, HalvaneAdServiceWrapper, HalvaneSoundServices, platform::DiContainer>;
  using BaseEndGameScreenPresenter::BaseEndGameScreenPresenter;

  platform::Task<> BindData() override;
  void Dispose() override;

  virtual void OnX2Reward();
  // Reached only through the ad callback, not directly by the click, so this is the place to grant
  // the reward.
  virtual void AfterWatchAdsX2Reward() {}

 protected:
  void OnViewReady() override;
};

}  // namespace halvane

#pragma once
// The real main scene at a hub level with cooking unlocked, for tests of
// the DIY mode: the game boots, the hub opens, and the test cooks with taps
// on the DIY screens and drags on their pour and stir areas, on the stepped
// clock. The ad network is scripted: whether an interstitial or a rewarded
// ad is ready, and what was shown.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "pellucor/main/game_state/game_state_machine.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/diy_state_machine.h"
#include "pellucor/main/gameplay/diy/mix_controller.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_view.h"
#include "pellucor/main/ui/screens/diy/diy_cat_eat_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_order_and_total_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_screen_presenter.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/support/ftc_world.h"
#include "platform/core/log_console.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_trigger.h"

namespace pellucor::testing {

// Interstitials and rewarded ads, ready or not as the test says; a shown
// rewarded ad earns its reward at once, and a shown interstitial is closed at
// once (reported on `bus`, as a network does, once the world has set it).
class DIYScriptedAds final : public corbelin::IAdServices {
 public:
  void ShowBannerAd(corbelin::BannerAdsPosition, int, int) override {}
  void HideBannedAd() override {}
  void DestroyBannerAd() override {}
  bool IsInterstitialAdReady(const std::string&) override { return interstitialReady; }
  void ShowInterstitialAd(const std::string& place) override {
    interstitials.push_back(place);
    if (bus) bus->Fire(corbelin::InterstitialAdClosedSignal(place));
  }
  bool IsRewardedAdReady(const std::string&) override { return rewardedReady; }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()>) override {
    rewarded.push_back(place);
    if (onCompleted) onCompleted();
  }
  bool IsAdsInitialized() override { return true; }

  bool interstitialReady = false;
  bool rewardedReady = false;
  std::vector<std::string> interstitials;
  std::vector<std::string> rewarded;
  std::shared_ptr<platform::SignalBus> bus;
};

class DIYWorld : public FtcWorld {
 public:
  void TearDown() override {
    if (HasFailure()) {
      for (const std::string& error : platform::LogConsole::Instance().Unhandled()) ADD_FAILURE() << "unhandled: " << error;
      for (const platform::LogEntry& entry : platform::LogConsole::Instance().Entries()) {
        if (entry.kind != platform::LogKind::Info) ADD_FAILURE() << "log: " << entry.text;
      }
    }
  }
  // The first level on which cooking is unlocked.
  static constexpr int kHubLevel = 7;

  // Boots at the hub and waits until its DIY button shows.
  bool StartAtHub() {
    arrangeProject = [this](platform::DiContainer& c) {
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(ads, ads.get()));
    };
    if (!StartAtLevel(kHubLevel)) return false;
    ads->bus = Resolve<platform::SignalBus>();
    home = WaitOpen<HomeScreenPresenter>();
    if (!home) return false;
    return RunUntil([this] { return DIYButton() && DIYButton()->GetGameObject().ActiveInHierarchy(); });
  }
  platform::Button* DIYButton() {
    FeatureUnlockView* feature = home && home->View() ? home->View()->DiyFeature() : nullptr;
    return feature ? feature->button.Get() : nullptr;
  }

  // The DIY machine's state, "none" before the first.
  std::string DIYState() {
    const std::shared_ptr<halvane::IState> state = InScene<DIYStateMachine>()->CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  bool RunUntilDIY(const std::string& state) {
    return RunUntil([&] { return DIYState() == state; });
  }
  std::string GameState() {
    const std::shared_ptr<halvane::IState> state = InScene<GameStateMachine>()->CurrentState();
    if (!state) return "none";
    const halvane::IState& current = *state;
    return platform::ShortTypeName(typeid(current));
  }
  int Coins() { return Resolve<halvane::HalvaneInventoryDataController>()->GetCurrencyValue(); }
  DIYDataManager& Data() { return *InScene<DIYDataManager>(); }
  PourController& Pour() { return *InScene<PourController>(); }
  MixController& Mix() { return *InScene<MixController>(); }

  // [SECTION] Cooking by hand

  // From the hub to the order screen of the first dish.
  std::shared_ptr<DIYOrderAndTotalScreenPresenter> OpenOrder() {
    Tap(*DIYButton());
    if (!RunUntilDIY("StartState")) return nullptr;
    return WaitOpen<DIYOrderAndTotalScreenPresenter>();
  }
  // The active ingredient items of the choice list.
  std::vector<DIYItemView*> IngredientItems() {
    std::vector<DIYItemView*> items;
    for (DIYItemView* item : engine.scenes.FindObjectsOfType<DIYItemView>()) {
      if (item->GetGameObject().ActiveInHierarchy()) items.push_back(item);
    }
    return items;
  }
  // Taps an ingredient offered that is (or is not) part of the order, one
  // that costs no ad when there is one (an ad-locked one only when a
  // rewarded ad is ready), then waits until it is over the bowl; null when
  // there is none such.
  const DIYIngredientItemRecord* PickIngredient(bool ordered) {
    if (!RunUntil([&] { return !IngredientItems().empty(); })) return nullptr;
    DIYItemView* chosen = nullptr;
    for (DIYItemView* item : IngredientItems()) {
      const bool isOrdered = item->RightItem() && item->RightItem()->ActiveSelf();
      const bool needsAd = item->AdsIcon() && item->AdsIcon()->ActiveSelf();
      if (isOrdered != ordered || (needsAd && !ads->rewardedReady)) continue;
      if (!chosen || !needsAd) chosen = item;
      if (!needsAd) break;
    }
    if (!chosen) return nullptr;
    Tap(*chosen->Button());
    if (!RunUntilDIY("PourIngredientState")) return nullptr;
    return Pour().CurrentIngredient();
  }
  // Whether the step's list offers an ordered ingredient that can be picked
  // (one that costs no ad, or any while a rewarded ad is ready).
  bool OffersOrdered() {
    for (DIYItemView* item : IngredientItems()) {
      const bool needsAd = item->AdsIcon() && item->AdsIcon()->ActiveSelf();
      if (item->RightItem() && item->RightItem()->ActiveSelf() && (!needsAd || ads->rewardedReady)) return true;
    }
    return false;
  }
  // Picks the ordered ingredient of the step when it costs no ad, else any
  // other that costs none.
  const DIYIngredientItemRecord* PickAny() {
    if (!RunUntil([&] { return !IngredientItems().empty(); })) return nullptr;
    if (const DIYIngredientItemRecord* picked = PickIngredient(true)) return picked;
    return PickIngredient(false);
  }
  // One drag event on an area of the cooking screen, the finger moving by
  // `delta` in that frame.
  void DragOn(platform::EventTrigger& area, glm::vec2 delta = {0.0F, 0.0F}) {
    fingerAt_ += delta;
    if (!fingerDown_) {
      platform::Input::InjectTouchBegan(0, fingerAt_);
      fingerDown_ = true;
    } else {
      platform::Input::InjectTouchMoved(0, fingerAt_);
    }
    Frame();
    area.OnDrag(platform::PointerEventData{});
  }
  void LiftFrom(platform::EventTrigger& area) {
    platform::Input::InjectTouchEnded(0, fingerAt_);
    fingerDown_ = false;
    area.OnEndDrag(platform::PointerEventData{});
    Frame();
  }
  // Pours on the cooking screen until the step is full.
  bool PourUntilFull(int maxDrags = 2000) {
    std::shared_ptr<DIYScreenPresenter> screen = Open<DIYScreenPresenter>();
    if (!screen) return false;
    platform::EventTrigger& area = *screen->View()->PourEventTrigger();
    area.OnBeginDrag(platform::PointerEventData{});
    for (int i = 0; i < maxDrags && Pour().CanPour(); ++i) DragOn(area);
    LiftFrom(area);
    return !Pour().CanPour();
  }
  // Stirs until the eat screen opens.
  bool StirUntilDone(int maxDrags = 2000) {
    if (!RunUntil([this] { return Mix().IsActive(); })) return false;
    std::shared_ptr<DIYScreenPresenter> screen = Open<DIYScreenPresenter>();
    if (!screen) return false;
    platform::EventTrigger& area = *screen->View()->MixEventTrigger();
    area.OnBeginDrag(platform::PointerEventData{});
    for (int i = 0; i < maxDrags && Mix().IsActive() && Mix().Progress() < 1.0F; ++i) DragOn(area);
    LiftFrom(area);
    return RunUntilDIY("PreCatEatState");
  }
  // Cooks the current dish from its first step: the first `orderedPicks`
  // select steps that offer an ordered ingredient pick it, the others pick
  // one that was not ordered; each is poured, and the mix stirred.
  bool CookDish(int orderedPicks) {
    for (int step = 1;; ++step) {
      if (!RunUntil([this] { return DIYState() == "SelectIngredientState" || DIYState() == "MixIngredientState"; })) {
        return false;
      }
      if (DIYState() == "MixIngredientState") return StirUntilDone();
      if (!RunUntil([&] { return !IngredientItems().empty(); })) return false;
      const bool ordered = orderedPicks > 0 && OffersOrdered();
      if (ordered) --orderedPicks;
      if (!PickIngredient(ordered)) return false;
      if (!PourUntilFull()) return false;
      if (step > 10) return false;
    }
  }

  // Taps the Back button of a DIY screen and waits until the quit popup has
  // played its intro (its open line is logged): until then the transition
  // locks input and the popup takes no answer. Null when it never opens.
  template <class TPresenter>
  std::shared_ptr<NotificationPopupPresenter> AskToQuit(TPresenter& screen) {
    const std::size_t before = platform::LogConsole::Instance().Entries().size();
    Tap(*screen.View()->BackBtn());
    std::shared_ptr<NotificationPopupPresenter> popup = WaitOpen<NotificationPopupPresenter>();
    if (!popup || !popup->View()) return nullptr;
    const std::string opened = "open screen view " + popup->View()->GetGameObject().Name();
    const bool introPlayed = RunUntil([&] {
      const std::vector<platform::LogEntry> entries = platform::LogConsole::Instance().Entries();
      return entries.size() > before &&
             std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(before), entries.end(),
                         [&](const platform::LogEntry& entry) {
                           return entry.kind == platform::LogKind::Info && entry.text == opened;
                         });
    });
    return introPlayed ? popup : nullptr;
  }

  std::shared_ptr<DIYScriptedAds> ads = std::make_shared<DIYScriptedAds>();
  std::shared_ptr<HomeScreenPresenter> home;

 private:
  glm::vec2 fingerAt_{540.0F, 900.0F};
  bool fingerDown_ = false;
};

}  // namespace pellucor::testing

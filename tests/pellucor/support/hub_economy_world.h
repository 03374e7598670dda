#pragma once
// The real main scene at the hub (level 3), with scripted rewarded ads and
// recorded analytics: for the gift boxes, the suggestion screens and the
// daily reward's views.

#include <memory>
#include <string>
#include <vector>

#include "pellucor/main/game_state/next_game_state_handler.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/ui/popups/new_mode_unlock_popup_presenter.h"
#include "pellucor/support/ftc_world.h"
#include "pellucor/support/widget_world.h"
#include "platform/scene/scene_manager.h"

namespace pellucor::testing {

// Notes every tracked event as "<class name> <fields as JSON>", and keeps
// the user properties the game sets.
class RecordingGameAnalytics final : public corbelin::IAnalyticServices {
 public:
  corbelin::UserProperties& UserProperties() override { return properties_; }
  void Start() override {}
  void Track(std::shared_ptr<const corbelin::IEvent> trackedEvent) override {
    if (trackedEvent) events.push_back(std::string(trackedEvent->ClassName()) + " " + trackedEvent->Fields().dump());
  }
  std::vector<std::string> events;

 private:
  corbelin::UserProperties properties_;
};

class HubEconomyWorld : public FtcWorld {
 public:
  HubEconomyWorld() {
    arrangeProject = [this](platform::DiContainer& c) {
      c.Rebind<corbelin::IAdServices>().FromInstance(std::shared_ptr<corbelin::IAdServices>(ads, ads.get()));
      c.Rebind<corbelin::IMRECAdService>().FromInstance(std::shared_ptr<corbelin::IMRECAdService>(ads, ads.get()));
      c.Rebind<corbelin::IAnalyticServices>().FromInstance(analytics);
    };
  }

  // Boots at the hub with the cat aged `months`, closes the popup of the
  // mode that level unlocks (the scene behind a popup takes no touch) and
  // waits until the hub's items take taps.
  bool StartAtHub(int months = 24) {
    if (!StartAtLevel(3, months)) return false;
    std::shared_ptr<NewModeUnlockPopupPresenter> unlocked = WaitOpen<NewModeUnlockPopupPresenter>();
    if (unlocked) unlocked->CloseView();
    const auto screens = Resolve<corbelin::IScreenManager>();
    return RunUntil([&] { return !screens->IsPopupOpen() && InScene<ClickableItemSystem>()->IsActiveSystem(); });
  }
  // Shows both gift boxes, whatever the cat's age.
  void ShowGiftBoxes() {
    Handler().SetActiveSubContext(false, false, false, true, true, false, false, false);
    Frame(3);
  }
  NextGameStateHandler& Handler() { return *engine.scenes.FindFirstObjectOfType<NextGameStateHandler>(true); }
  template <class TGift>
  TGift& Box() {
    return *engine.scenes.FindFirstObjectOfType<TGift>(true);
  }
  // The same box enabled anew (it can be opened again).
  void Reenable(platform::Component& box) {
    box.GetGameObject().SetActive(false);
    Frame();
    box.GetGameObject().SetActive(true);
    Frame();
  }
  halvane::HalvaneInventoryDataController& Inventory() { return *Resolve<halvane::HalvaneInventoryDataController>(); }
  // The recorded events whose line starts with `prefix`.
  std::vector<std::string> Events(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& event : analytics->events) {
      if (event.rfind(prefix, 0) == 0) found.push_back(event);
    }
    return found;
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordingGameAnalytics> analytics = std::make_shared<RecordingGameAnalytics>();
};

}  // namespace pellucor::testing

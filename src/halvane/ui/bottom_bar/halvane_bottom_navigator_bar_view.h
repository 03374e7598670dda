#pragma once
// The base of a tab bar at the bottom of the screen. A game derives it, maps
// its tab screens to tabs and opens a tab's screen in OnCLickButton. The bar
// selects the tab of a mapped screen that opens, and slides in or out after
// every screen change by IsShouldShowBar.

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/signals/screen_signals.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/ui/bottom_bar/bottom_bar_navigator_tab_button_view.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/tweens/tween.h"

namespace halvane {

class HalvaneBottomNavigatorBarView : public platform::Behaviour {
 public:
  static constexpr double kSlideSeconds = 0.5;
  using InjectMethod = platform::Inject<platform::SignalBus, HalvaneAdServiceWrapper, corbelin::IScreenManager>;

  // The injection method.
  void Constructor(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneAdServiceWrapper> adService,
                   std::shared_ptr<corbelin::IScreenManager> screenManager);
  // What the container calls: Constructor.
  void Construct(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<HalvaneAdServiceWrapper> adService,
                 std::shared_ptr<corbelin::IScreenManager> screenManager) {
    Constructor(std::move(signalBus), std::move(adService), std::move(screenManager));
  }

  // Set on the asset.
  platform::ObjectRef<platform::GameObject> buttonParent;
  std::vector<platform::ObjectRef<BottomBarNavigatorTabButtonView>> Buttons;
  int CurrentActiveIndex = -1;
  bool IsShowingBar = true;
  bool IsFirstTimeOpenDefaultTab = true;

  // Screen presenter type to tab index.
  virtual const std::map<std::type_index, int>& AllcurrentScreen() const { return allcurrentScreen; }
  // Follows the screen flow (screens shown and closed).
  virtual void Init();
  // Opens the screen of tab `index`.
  virtual void OnCLickButton(int index) = 0;
  virtual int DefaultActiveIndex() const { return 0; }
  virtual int HasBannerHeight() const { return 350; }
  virtual int HiddenHeight() const { return -100; }
  virtual bool IsShouldShowBar() { return true; }

  int Height() const { return HasBannerHeight(); }

  // Makes tab `index` the only active one; every call but the first (the
  // default tab at creation) then calls OnCLickButton.
  void OnClickBottomBarButton(int index);
  void OnScreenShowSignalHandler(const corbelin::ScreenShowSignal& signal);
  void OnScreenCloseSignalHandler(const corbelin::ScreenCloseSignal& signal);
  // Slides the bar to the state IsShouldShowBar asks for.
  void OnChangeFocusScreen();

 protected:
  HalvaneBottomNavigatorBarView() = default;
  HalvaneBottomNavigatorBarView(const HalvaneBottomNavigatorBarView& other);

  void Awake() override;

  std::map<std::type_index, int> allcurrentScreen;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneAdServiceWrapper> adService_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;

 private:
  // Init once the bar has both woken and been injected.
  void InitWhenReady();
  void SlideTo(int height, platform::Ease ease);

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  bool awake_ = false;
  bool initialised_ = false;
  std::vector<platform::SignalSubscription> subscriptions_;
  std::vector<platform::Subscription> clicks_;
  platform::Tween slide_;
};

}  // namespace halvane

#pragma once
// The template's two home screens. The simple home (play, level and shop
// buttons) is placed in the scene and started by HalvaneMainSceneInstaller;
// the tap-to-play home opens the heads-up screen and the item collection.
// Both open their own view once it is ready, then wire their buttons; their
// play, level and shop hooks are for a game built on the template.

#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/scenes/game_flow/halvane_game_flow_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/reactive/subscription.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"


namespace halvane {

class HalvaneHomeSimpleScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneHomeSimpleScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneHomeSimpleScreenPresenter> kScreenInfo{"HalvaneHomeSimpleScreenView"};
  using Inject = platform::Inject<platform::SignalBus, platform::DiContainer>;

  HalvaneHomeSimpleScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer& container)
      : HalvaneBaseScreenPresenter(std::move(signalBus)), container_(&container) {}

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  virtual void OnClickLevel() {}
  virtual void OnClickShop() {}
  virtual void OnClickPlay() {}

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> OpenAndWire(std::shared_ptr<HalvaneHomeSimpleScreenPresenter> self);

  platform::DiContainer* container_;
  std::vector<platform::Subscription> clicks_;
};

class HalvaneHomeTapToPlayScreenPresenter : public HalvaneBaseScreenPresenter<HalvaneHomeTapToPlayScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HalvaneHomeTapToPlayScreenPresenter> kScreenInfo{
      "HalvaneHomeTapToPlayScreenView"};
  using Inject = platform::Inject<platform::SignalBus, corbelin::IScreenManager, platform::DiContainer>;

  HalvaneHomeTapToPlayScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<corbelin::IScreenManager> screenManager,
                                      platform::DiContainer& container)
      : HalvaneBaseScreenPresenter(std::move(signalBus)), screenManager_(std::move(screenManager)), container_(&container) {}

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  // Opens the item collection screen.
  virtual void OnClickShopButton();
  // Opens the heads-up screen.
  virtual void OnClickTapToPlayButton();

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> OpenAndWire(std::shared_ptr<HalvaneHomeTapToPlayScreenPresenter> self);

  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  platform::DiContainer* container_;
  std::vector<platform::Subscription> clicks_;
};

}  // namespace halvane

#pragma once
// The skin shop's screen. It takes the transition curtain away once it is
// bound; its home button asks the main game state machine for the hub.

#include <memory>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/transition/i_transition_manager.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class SkinShopScreenView : public platform::Cloneable<SkinShopScreenView, PellucorBaseScreenView> {
 public:
  SkinShopScreenView() = default;
  SkinShopScreenView(const SkinShopScreenView&) = default;
  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> btnHome;

 protected:
  void AwakeEngineEvent() override;
};

class SkinShopScreenPresenter : public corbelin::BaseScreenPresenter<SkinShopScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<SkinShopScreenPresenter> kScreenInfo{"SkinShopScreenView"};
  using Inject = platform::Inject<platform::SignalBus, ITransitionManager>;
  SkinShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<ITransitionManager> transitionManager);

  platform::Task<> BindData() override;
  void OnClickHome();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<ITransitionManager> transitionManager_;
  platform::Subscription homeClicked_;
};

}  // namespace pellucor

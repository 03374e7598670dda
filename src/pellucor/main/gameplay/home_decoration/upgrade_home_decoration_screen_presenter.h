#pragma once
// The home decoration's upgrade screen. It takes the transition curtain away
// once it is bound; its home button asks the main game state machine for
// the hub.

#include <memory>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"
#include "pellucor/main/ui/transition/i_transition_manager.h"

namespace pellucor {

class UpgradeHomeDecorationScreenPresenter : public corbelin::BaseScreenPresenter<PellucorBaseScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<UpgradeHomeDecorationScreenPresenter> kScreenInfo{
      "UpgradeHomeDecorationScreenView"};
  using Inject = platform::Inject<platform::SignalBus, ITransitionManager>;
  UpgradeHomeDecorationScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                       std::shared_ptr<ITransitionManager> transitionManager);

  platform::Task<> BindData() override;
  void OnClickHome();

 private:
  std::shared_ptr<ITransitionManager> transitionManager_;
};

}  // namespace pellucor

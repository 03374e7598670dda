#pragma once
// The home hub screen. Its play button starts the level's cut scene (the game
// event PlayCutSceneEvent) and closes the screen; its DIY, skin-shop and
// decoration buttons ask the main game state machine for those modes.

#include <memory>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class HomeScreenView : public platform::Cloneable<HomeScreenView, UIBaseView> {
 public:
  HomeScreenView() = default;
  HomeScreenView(const HomeScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> btnPlay;
  platform::ObjectRef<platform::Button> btnDIY;
  platform::ObjectRef<platform::Button> btnSkinShop;
  platform::ObjectRef<platform::Button> btnDecoration;

 protected:
  void AwakeEngineEvent() override;
};

class HomeScreenPresenter : public corbelin::BaseScreenPresenter<HomeScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<HomeScreenPresenter> kScreenInfo{"HomeScreenView"};
  using Inject = platform::Inject<platform::SignalBus>;
  using BaseScreenPresenter::BaseScreenPresenter;

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  void OnClickPlay();
  void OnClickDIY();
  void OnClickSkinShop();
  void OnClickDecoration();

 protected:
  void OnViewReady() override;

 private:
  std::vector<platform::Subscription> clicks_;
};

}  // namespace pellucor

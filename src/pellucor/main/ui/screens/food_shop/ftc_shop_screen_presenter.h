#pragma once
// The food shop screen, opened from the feed screen's food panel. For now it
// only leads back: its back button reopens the feed screen.

#include <vector>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"
#include "pellucor/provider/screen_provider.h"

namespace pellucor {


class FtcShopScreenView : public platform::Cloneable<FtcShopScreenView, UIBaseView> {
 public:
  FtcShopScreenView() = default;
  FtcShopScreenView(const FtcShopScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> btnBack;

 protected:
  void AwakeEngineEvent() override;
};

class FtcShopScreenPresenter : public corbelin::BaseScreenPresenter<FtcShopScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<FtcShopScreenPresenter> kScreenInfo{"FtcShopScreenView"};
  using Inject = platform::Inject<platform::SignalBus, ScreenProvider>;

  FtcShopScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ScreenProvider> screenProvider)
      : BaseScreenPresenter(std::move(signalBus)), screenProvider_(std::move(screenProvider)) {}

  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

  void OnClickBack();

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<ScreenProvider> screenProvider_;
  platform::Subscription backClicked_;
};

}  // namespace pellucor

#pragma once
// The food inventory screen, opened from the feed screen's food panel. For now it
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


class FtcInventoryScreenView : public platform::Cloneable<FtcInventoryScreenView, UIBaseView> {
 public:
  FtcInventoryScreenView() = default;
  FtcInventoryScreenView(const FtcInventoryScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> btnBack;

 protected:
  void AwakeEngineEvent() override;
};

class FtcInventoryScreenPresenter : public corbelin::BaseScreenPresenter<FtcInventoryScreenView> {
 public:
  static constexpr corbelin::ScreenInfo<FtcInventoryScreenPresenter> kScreenInfo{"FtcInventoryScreenView"};
  using Inject = platform::Inject<platform::SignalBus, ScreenProvider>;

  FtcInventoryScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<ScreenProvider> screenProvider)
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

#pragma once
// The game's connection-error popup, shown over the hub while the device is
// offline.

#include "corbelin/screenflow/mvp/base_popup_presenter.h"
#include "corbelin/screenflow/mvp/screen_info.h"
#include "pellucor/main/ui/base/ui_base_view.h"

namespace pellucor {

class ConnectErrorPopupView : public platform::Cloneable<ConnectErrorPopupView, UIBaseView> {
 public:
  ConnectErrorPopupView() = default;
  ConnectErrorPopupView(const ConnectErrorPopupView&) = default;
};

class ConnectErrorPopupPresenter : public corbelin::BasePopupPresenter<ConnectErrorPopupView> {
 public:
  static constexpr corbelin::PopupInfo<ConnectErrorPopupPresenter> kPopupInfo{"ConnectErrorPopupView", true, false,
                                                                              true};
  using Inject = platform::Inject<platform::SignalBus>;
  using BasePopupPresenter::BasePopupPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }
};

}  // namespace pellucor

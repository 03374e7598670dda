#pragma once
// The piggy bank's popup, opened from the hub. Until the piggy-bank feature
// fills it in, it only closes.

#include "corbelin/screenflow/mvp/screen_info.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace pellucor {

class PiggyBankPopupView : public platform::Cloneable<PiggyBankPopupView, UIBaseView> {
 public:
  PiggyBankPopupView() = default;
  PiggyBankPopupView(const PiggyBankPopupView&) = default;
  platform::ObjectRef<platform::Button> closeButton;

 protected:
  void AwakeEngineEvent() override;
};

class PiggyBankPopupPresenter : public halvane::HalvaneBasePopupPresenter<PiggyBankPopupView> {
 public:
  static constexpr corbelin::PopupInfo<PiggyBankPopupPresenter> kPopupInfo{"PiggyBankPopupView", true, true, false};
  using Inject = platform::Inject<platform::SignalBus>;
  using HalvaneBasePopupPresenter::HalvaneBasePopupPresenter;
  platform::Task<> BindData() override { return platform::Task<>::Completed(); }

 protected:
  void OnViewReady() override;

 private:
  platform::Subscription closeClicked_;
};

}  // namespace pellucor

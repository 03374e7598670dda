#pragma once
// The base view of the main-scene screens with the shared header: the
// settings button and the coin counter.

#include "halvane/ui/halvane_currency_view.h"
#include "pellucor/main/ui/base/ui_base_view.h"
#include "platform/ui/button.h"

namespace pellucor {

class PellucorBaseScreenView : public platform::Cloneable<PellucorBaseScreenView, UIBaseView> {
 public:
  PellucorBaseScreenView() = default;
  PellucorBaseScreenView(const PellucorBaseScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> settingButton;
  platform::ObjectRef<halvane::HalvaneCurrencyView> currencyView;

  platform::Button* SettingButton() const { return settingButton.Get(); }
  halvane::HalvaneCurrencyView* CurrencyView() const { return currencyView.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace pellucor

#pragma once
// Small wiring steps the template's screens share: a click listener on an
// optional button and the injection of a coin label so that it shows the live
// balance (a label is injected once).

#include <functional>
#include <vector>

#include "halvane/ui/halvane_currency_view.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"
#include "platform/ui/button.h"

namespace halvane {

template <class TButton>
void WireButton(std::vector<platform::Subscription>& clicks, const platform::ObjectRef<TButton>& button,
                std::function<void()> onClick) {
  if (TButton* b = button.Get()) clicks.push_back(b->OnClick().Subscribe(std::move(onClick)));
}

inline void InjectCurrencyView(platform::DiContainer& container, const platform::ObjectRef<HalvaneCurrencyView>& label) {
  if (HalvaneCurrencyView* view = label.Get(); view && !view->IsInjected()) container.Inject(*view);
}

}  // namespace halvane

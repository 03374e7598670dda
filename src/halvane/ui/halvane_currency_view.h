#pragma once
// A coin counter: shows the balance of its currency and, on every change of
// that currency, pulses its icon and counts the label from the old to the new
// value (red for a loss, green otherwise), on real time. It is also where
// flying icons of that currency land (CurrencyKey is its currency id).
//
// It comes alive when the container injects it (Construct); a counter that
// was never injected shows nothing live and logs an error naming its object
// when it goes.

#include <memory>
#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_flying_animation_view.h"
#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/tweens/tween.h"
#include "platform/ui/text.h"

namespace halvane {

struct OnUpdateCurrencySignal;

class HalvaneCurrencyView : public platform::Cloneable<HalvaneCurrencyView, HalvaneFlyingAnimationView> {
 public:
  using InjectMethod = platform::Inject<platform::SignalSink, HalvaneInventoryDataController>;

  HalvaneCurrencyView() = default;
  HalvaneCurrencyView(const HalvaneCurrencyView& other);

  // Set in the editor.
  platform::ObjectRef<platform::Text> currencyValueText;
  std::string currencyId = "Coin";
  float animDuration = 1.5F;
  platform::ObjectRef<platform::GameObject> CurrencyIcon;

  std::string CurrencyKey() const override { return currencyId; }

  // The injection: keeps both, then Initialize and ResetState.
  void Construct(std::shared_ptr<platform::SignalSink> signalBus,
                 std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);
  // Follows the currency's changes and shows its balance.
  void Initialize();
  // Icon at unit scale, no count running, the label's own colour.
  void ResetState();

  bool IsInjected() const { return signalBus_ != nullptr; }
  const platform::Color& DefaultColor() const { return defaultColor_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpdateCurrency(const OnUpdateCurrencySignal& signal);
  void ShowValue(int value);

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  platform::Tween updateCurrencyTween_;
  platform::Color defaultColor_ = platform::Color::White();
  int shownValue_ = 0;
  platform::SignalSubscription currencyUpdated_;
};

}  // namespace halvane

#pragma once
// HalvaneCurrencyView: a counter of one currency, and a place flying reward
// icons land on. On every change of its currency it pulses its icon, tints
// its label (red for a loss, green otherwise) and counts from the old value
// to the new one over animDuration of real time, then shows the new value
// in the label's own colour again. Changes of other currencies leave it
// alone; a change during a count restarts the count from its own old value.
//
// Injected through Constructor (the container's Construct); a view that was
// never injected reports it when destroyed.

#include <memory>
#include <string>

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/signals/currency_signals.h"
#include "halvane/ui/halvane_flying_animation_view.h"
#include "platform/core/color.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tweens/tween.h"
#include "platform/ui/text.h"

namespace halvane {

class HalvaneCurrencyView : public platform::Cloneable<HalvaneCurrencyView, HalvaneFlyingAnimationView> {
 public:
  using InjectMethod = platform::Inject<platform::SignalBus, HalvaneInventoryDataController>;

  HalvaneCurrencyView() = default;
  // A copy keeps the settings and the references set on the template
  // (re-aimed at the copy when it wakes), not the injection.
  HalvaneCurrencyView(const HalvaneCurrencyView& other);

  // Set in the editor (on the template).
  platform::ObjectRef<platform::Text> currencyValueText;
  std::string currencyId;
  float animDuration = 1.5F;
  platform::ObjectRef<platform::GameObject> CurrencyIcon;

  std::string CurrencyKey() const override { return currencyId; }

  // The injection: keeps both, then Initialize and ResetState.
  void Constructor(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<HalvaneInventoryDataController> inventoryDataController);
  void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<HalvaneInventoryDataController> inventoryDataController) {
    Constructor(std::move(signalBus), std::move(inventoryDataController));
  }

  void OnUpdateCurrency(const OnUpdateCurrencySignal& signal);
  // The count under way, if any.
  const platform::Tween& UpdateCurrencyTween() const { return updateCurrencyTween_; }
  const platform::Color& DefaultColor() const { return defaultColor_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Subscribes, shows the current value, remembers the label's colour.
  void Initialize();
  // Icon back to unit scale, the count killed, the label's own colour.
  void ResetState();
  void ShowValue(int value);

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneInventoryDataController> inventoryDataController_;
  platform::SignalSubscription currencyUpdated_;
  platform::Tween updateCurrencyTween_;
  platform::Color defaultColor_{1.0F, 1.0F, 1.0F, 1.0F};
  int shownValue_ = 0;
};

}  // namespace halvane

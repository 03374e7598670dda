/*
 * Drives a currency label and its icon. Construct stores the services, subscribes to balance
 * changes and shows the current balance; a signal for this currency then starts a count that ends
 * by restoring the resting look. The label's text goes through ShowValue, which keeps shownValue_
 * in step because the count reads its start from there. A copy takes over the settings but not the
 * services, so it stays idle until it is injected itself.
 */
#include "halvane/ui/halvane_currency_view.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/signals/currency_signals.h"
#include "platform/core/log_console.h"
#include "platform/scene/transform.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {
namespace {

constexpr float kIconPulseScale = 1.2F;
constexpr int kIconPulseLoops = 4;  // up, down, up, down: one whole animDuration

}  // namespace

// The copied references still aim at the objects the source uses. copiedFrom_ remembers the
// source's object so that Awake can re-aim them for the copy.
HalvaneCurrencyView::HalvaneCurrencyView(const HalvaneCurrencyView& other)
    : Cloneable(other),
      currencyValueText(other.currencyValueText),
      currencyId(other.currencyId),
      animDuration(other.animDuration),
      CurrencyIcon(other.CurrencyIcon),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneCurrencyView::Awake() {
  const platform::GameObject& self = GetGameObject();
  currencyValueText = corbelin::ReaimFromSource(currencyValueText, copiedFrom_.Get(), self);
  CurrencyIcon = corbelin::ReaimObjectFromSource(CurrencyIcon, copiedFrom_.Get(), self);
  targetFlyingAnimation = corbelin::ReaimFromSource(targetFlyingAnimation, copiedFrom_.Get(), self);
}

void HalvaneCurrencyView::Construct(std::shared_ptr<platform::SignalSink> signalBus,
                                    std::shared_ptr<HalvaneInventoryDataController> inventoryDataController) {
  signalBus_ = std::move(signalBus);
  inventoryDataController_ = std::move(inventoryDataController);
  // Initialize has to come first: it reads the label's own colour into defaultColor_, which
  // ResetState writes back. The other way round the label would turn white, the field's initial
  // value.
  Initialize();
  ResetState();
}

void HalvaneCurrencyView::Initialize() {
  currencyUpdated_ = signalBus_->Subscribe<OnUpdateCurrencySignal>(
      [this](const OnUpdateCurrencySignal& signal) { OnUpdateCurrency(signal); });
  ShowValue(inventoryDataController_->GetCurrencyValue(currencyId));
  if (platform::Text* label = currencyValueText.Get()) defaultColor_ = label->GetColor();
}

void HalvaneCurrencyView::ResetState() {
  if (platform::GameObject* icon = CurrencyIcon.Get()) icon->GetTransform().SetLocalScale({1, 1, 1});
  updateCurrencyTween_.Kill();
  if (platform::Text* label = currencyValueText.Get()) label->SetColor(defaultColor_);
}

void HalvaneCurrencyView::OnUpdateCurrency(const OnUpdateCurrencySignal& signal) {
  if (signal.Id != currencyId) return;
  if (platform::GameObject* icon = CurrencyIcon.Get()) {
    // Each pass takes a quarter of the count: with animDuration 1.5 that is 0.375 s, so four
    // passes end together with the label.
    platform::TweenScale(icon->GetTransform(), kIconPulseScale, animDuration * 0.25)
        .SetLoops(kIconPulseLoops, platform::LoopType::Yoyo)
        .SetUpdate(true);
  }
  // A count still running would go on writing the label alongside the new one, so it stops before
  // the colour and start value are set.
  updateCurrencyTween_.Kill();
  if (platform::Text* label = currencyValueText.Get()) {
    label->SetColor(signal.Amount < 0 ? platform::Color::Red() : platform::Color::Green());
  }
  const int finalValue = signal.FinalValue;
  // The signal carries the new balance and the change, so the old balance is their difference:
  // FinalValue 130 with Amount 30 starts the label at 100. This must precede the tween, whose
  // getter reads shownValue_.
  ShowValue(finalValue - signal.Amount);
  updateCurrencyTween_ = platform::TweenInt([this] { return shownValue_; }, [this](int value) { ShowValue(value); },
                                            finalValue, animDuration)
                             .SetUpdate(true)
                             .SetTarget(*this)
                             .OnComplete([this, finalValue] {
                               ShowValue(finalValue);
                               ResetState();
                             });
}

void HalvaneCurrencyView::ShowValue(int value) {
  shownValue_ = value;
  if (platform::Text* label = currencyValueText.Get()) label->SetText(std::to_string(value));
}

void HalvaneCurrencyView::OnDestroy() {
  // The tween's callbacks and the signal handler capture this, so both are ended before the early
  // return below, for injected views too.
  updateCurrencyTween_.Kill();
  currencyUpdated_ = {};
  if (IsInjected()) return;
  const platform::Transform* parent = GetTransform().Parent();
  platform::LogConsole::Instance().Error("HalvaneCurrencyView on " + GetGameObject().Name() + " (under " +
                                         (parent ? parent->GetGameObject().Name() : std::string("no parent")) +
                                         ") was never injected: inject its object through the container");
}

}  // namespace halvane

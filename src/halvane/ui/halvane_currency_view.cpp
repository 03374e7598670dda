#include "halvane/ui/halvane_currency_view.h"

#include <stdexcept>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {
namespace {

constexpr platform::Color kLossColor{1.0F, 0.0F, 0.0F, 1.0F};
constexpr platform::Color kGainColor{0.0F, 1.0F, 0.0F, 1.0F};
constexpr float kIconPulseScale = 1.2F;
constexpr int kIconPulseLoops = 4;  // up, down, up, down: one animDuration

}  // namespace

HalvaneCurrencyView::HalvaneCurrencyView(const HalvaneCurrencyView& other)
    : Cloneable(other),
      currencyValueText(other.currencyValueText),
      currencyId(other.currencyId),
      animDuration(other.animDuration),
      CurrencyIcon(other.CurrencyIcon) {}

void HalvaneCurrencyView::Awake() {
  const platform::GameObject& self = GetGameObject();
  currencyValueText = corbelin::ReaimAtCopy(currencyValueText, self);
  CurrencyIcon = corbelin::ReaimObjectAtCopy(CurrencyIcon, self);
}

void HalvaneCurrencyView::Constructor(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<HalvaneInventoryDataController> inventoryDataController) {
  signalBus_ = std::move(signalBus);
  inventoryDataController_ = std::move(inventoryDataController);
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
  if (platform::GameObject* icon = CurrencyIcon.Get()) icon->GetTransform().SetLocalScale(glm::vec3(1.0F));
  updateCurrencyTween_.Kill(false);
  if (platform::Text* label = currencyValueText.Get()) label->SetColor(defaultColor_);
}

void HalvaneCurrencyView::ShowValue(int value) {
  shownValue_ = value;
  if (platform::Text* label = currencyValueText.Get()) label->SetText(std::to_string(value));
}

void HalvaneCurrencyView::OnUpdateCurrency(const OnUpdateCurrencySignal& signal) {
  if (signal.Id != currencyId) return;
  if (platform::GameObject* icon = CurrencyIcon.Get()) {
    platform::TweenScale(icon->GetTransform(), kIconPulseScale, animDuration * 0.25)
        .SetLoops(kIconPulseLoops, platform::LoopType::Yoyo)
        .SetUpdate(true);
  }
  updateCurrencyTween_.Kill(false);
  if (platform::Text* label = currencyValueText.Get()) label->SetColor(signal.Amount < 0 ? kLossColor : kGainColor);
  const int finalValue = signal.FinalValue;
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

void HalvaneCurrencyView::OnDestroy() {
  currencyUpdated_.Unsubscribe();
  updateCurrencyTween_.Kill(false);
  if (!signalBus_) {
    const platform::Transform* parent = GetTransform().Parent();
    throw std::logic_error("HalvaneCurrencyView on '" + GetGameObject().Name() + "' (parent '" +
                           (parent ? parent->GetGameObject().Name() : std::string("none")) +
                           "') was never injected: inject it through the container (DiContainer::Inject)");
  }
}

}  // namespace halvane

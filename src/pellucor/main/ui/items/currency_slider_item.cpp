/*
 * Moves a slider back and forth over reward zones and pays the base reward times the multiplier of
 * the zone it is in, after a rewarded ad. OnViewReady must come first, as it lays out the zones
 * and stores the reward and services; BindData then sets the placement and starts the movement. A
 * tap leads through AskForAd to the ad, and its reward callback to PayReward, which adds the
 * currency and then runs the callbacks. These later steps hold an ObjectRef and check it, since
 * the item may be gone by then.
 */
#include "pellucor/main/ui/items/currency_slider_item.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/float_epsilon.h"
#include "platform/loop/frame_loop.h"
#include "platform/reactive/frame_streams.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {
namespace {

constexpr double kWaitBeforeAdSeconds = 0.5;

platform::Task<> AskForAd(platform::ObjectRef<CurrencySliderItem> item, std::function<void()> showAd) {
  co_await platform::Delay(kWaitBeforeAdSeconds);
  // A destroyed item also ends the wait, which could otherwise never finish; the check after it
  // then skips the ad.
  auto placementBound = [item] { return !item || !item->AdsRewardPlacement().empty(); };
  co_await platform::WaitUntil(placementBound);
  if (item) showAd();
}

// The callbacks, in order, once the coins have been added.
platform::Task<> CallbacksAfter(platform::Task<bool> adding, platform::ObjectRef<CurrencySliderItem> item) {
  co_await adding;
  if (CurrencySliderItem* paid = item.Get()) InvokeAll(paid->Callbacks());
}

}  // namespace

// Only the editor-set fields are copied. A copy has no services, reward or placement until
// OnViewReady and BindData are called on it.
CurrencySliderItem::CurrencySliderItem(const CurrencySliderItem& other)
    : Cloneable(other),
      slider(other.slider),
      coinRewardText(other.coinRewardText),
      multipleValueText(other.multipleValueText),
      adsRewardButton(other.adsRewardButton),
      currencySliderZoneConfigs(other.currencySliderZoneConfigs),
      copiedFrom_(&other.GetGameObject()) {}

void CurrencySliderItem::Awake() {
  const platform::GameObject& self = GetGameObject();
  slider = corbelin::ReaimFromSource(slider, copiedFrom_.Get(), self);
  coinRewardText = corbelin::ReaimFromSource(coinRewardText, copiedFrom_.Get(), self);
  multipleValueText = corbelin::ReaimFromSource(multipleValueText, copiedFrom_.Get(), self);
  adsRewardButton = corbelin::ReaimFromSource(adsRewardButton, copiedFrom_.Get(), self);
  // Null when the object has a plain transform instead of a RectTransform.
  rect_ = dynamic_cast<platform::RectTransform*>(&GetTransform());
}

void CurrencySliderItem::OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                                     std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                     int rewardValue, std::string currencyId) {
  adServiceWrapper_ = std::move(adServiceWrapper);
  inventoryDataController_ = std::move(inventoryDataController);
  rewardValue_ = rewardValue;
  currencyId_ = std::move(currencyId);
  // Zones are laid end to end in list order, in the slider's own units. Shares of 0.2, 0.3 and 0.5
  // become 0 to 0.2, 0.2 to 0.5 and 0.5 to 1.
  float start = 0;
  for (CurrencySliderZoneConfig& zone : currencySliderZoneConfigs) {
    zone.SetValue(start, start + zone.percentZone);
    start = zone.endValue;
  }
  if (halvane::HalvaneAdsButton* button = adsRewardButton.Get()) {
    button->OnViewReady(adServiceWrapper_);
    adClicked_ = button->OnClick().Subscribe([this] { OnClickAdsReward(); });
  }
}

void CurrencySliderItem::BindData(std::string adsPlacement) {
  adsRewardPlacement_ = std::move(adsPlacement);
  if (halvane::HalvaneAdsButton* button = adsRewardButton.Get()) button->BindData(adsRewardPlacement_);
  direction_ = 1;
  if (platform::Slider* bar = slider.Get()) bar->SetValue(0);
  // Shows the reward for the starting position at once, before the first fixed update.
  ShowTexts();
  sliderUpdate_ = platform::EveryFixedUpdate().Subscribe([this](std::int64_t) { Step(); });
}

void CurrencySliderItem::Step() {
  platform::Slider* bar = slider.Get();
  if (!bar) return;
  // The value moves one unit per second of fixed time: with a fixed step of 0.02, a range of 0 to
  // 1 takes about 50 steps.
  const auto step = static_cast<float>(platform::FrameLoop::Current()->Time().fixedDeltaTime);
  bar->SetValue(bar->Value() + step * direction_);
  ShowTexts();
  // Direction flips within a small tolerance of either end, as repeated float steps need not land
  // on it exactly.
  if (bar->Value() - bar->MinValue() <= platform::kFloatEpsilon) direction_ = 1;
  if (bar->MaxValue() - bar->Value() <= platform::kFloatEpsilon) direction_ = -1;
}

void CurrencySliderItem::ShowTexts() {
  const int multiplier = MultipleValue();
  // A reward of 50 in a zone with multiplier 3 shows "150" and "x3".
  if (platform::Text* text = coinRewardText.Get()) text->SetText(std::to_string(rewardValue_ * multiplier));
  if (platform::Text* text = multipleValueText.Get()) text->SetText("x" + std::to_string(multiplier));
}

int CurrencySliderItem::MultipleValue() const {
  const platform::Slider* bar = slider.Get();
  const float value = bar ? bar->Value() : 0.0F;
  for (const CurrencySliderZoneConfig& zone : currencySliderZoneConfigs) {
    // Both ends are inclusive, so a value on a shared border takes the earlier zone: 0.2 in the
    // layout above falls in the first. A value in no zone gives the plain reward, multiplier 1.
    if (zone.startValue <= value && value <= zone.endValue) return zone.multipleValue;
  }
  return 1;
}

void CurrencySliderItem::OnClickAdsReward() {
  Dispose();
  const platform::ObjectRef<CurrencySliderItem> self(this);
  AskForAd(self, [self] {
    CurrencySliderItem* item = self.Get();
    if (!item || !item->adServiceWrapper_) return;
    item->adServiceWrapper_->ShowRewardedAd(
        item->adsRewardPlacement_,
        [self] {
          if (CurrencySliderItem* paid = self.Get()) paid->PayReward();
        },
        item->rewardFailCallback_);
  }).Forget();
}

void CurrencySliderItem::PayReward() {
  const platform::ObjectRef<CurrencySliderItem> self(this);
  // The multiplier is read from the slider when the reward is paid, not when the button is tapped.
  const int amount = rewardValue_ * MultipleValue();
  CallbacksAfter(inventoryDataController_->AddCurrency(amount, currencyId_, rect_, {}, 6, 10, 1.0F, 0.3F), self)
      .Forget();
}

}  // namespace pellucor

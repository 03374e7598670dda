#pragma once
// The reward-multiplier bar of the end-of-story screen: a marker sweeps the
// bar back and forth (once across per second of physics time) over zones of
// multipliers, the texts showing the reward times the multiplier under it.
// Tapping the ad button freezes the marker and, after the rewarded ad, pays
// that many coins (flying from the bar) and runs the callbacks in order.
// Without an ad nothing is paid, the marker stays frozen and the failure
// callback runs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/ui/halvane_ads_button.h"
#include "pellucor/main/ui/items/ui_callback.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace pellucor {

// One zone of the bar: its share of the bar (set in the asset), its
// multiplier, and where it starts and ends (laid out by the bar).
struct CurrencySliderZoneConfig {
  float percentZone = 0;
  int multipleValue = 1;
  float startValue = 0;
  float endValue = 0;

  void SetValue(float start, float end) {
    startValue = start;
    endValue = end;
  }
};

class CurrencySliderItem : public platform::Cloneable<CurrencySliderItem, platform::Behaviour> {
 public:
  CurrencySliderItem() = default;
  CurrencySliderItem(const CurrencySliderItem& other);

  // Set in the editor.
  platform::ObjectRef<platform::Slider> slider;  // range 0 to 1
  platform::ObjectRef<platform::Text> coinRewardText;
  platform::ObjectRef<platform::Text> multipleValueText;
  platform::ObjectRef<halvane::HalvaneAdsButton> adsRewardButton;
  std::vector<CurrencySliderZoneConfig> currencySliderZoneConfigs;

  // Keeps the services and the reward, lays the zones out in list order and
  // wires the ad button.
  void OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController, int rewardValue,
                   std::string currencyId);
  // Binds the ad button to the placement and starts the marker from 0.
  void BindData(std::string adsPlacement);
  // The multiplier of the first zone holding the marker (a shared boundary
  // belongs to the earlier zone); 1 when no zone holds it.
  int MultipleValue() const;

  void AddCallback(UICallback callback) { callbacks_.push_back(std::move(callback)); }
  void RemoveCallback(const UICallback& callback) { std::erase(callbacks_, callback); }
  void RemoveAllCallback() { callbacks_.clear(); }
  void SetRewardFailCallback(std::function<void()> callback) { rewardFailCallback_ = std::move(callback); }
  // Stops the marker.
  void Dispose() { sliderUpdate_.Dispose(); }

  int RewardValue() const { return rewardValue_; }
  const std::string& CurrencyId() const { return currencyId_; }
  const std::string& AdsRewardPlacement() const { return adsRewardPlacement_; }
  bool IsMoving() const { return sliderUpdate_.Active(); }
  const std::vector<UICallback>& Callbacks() const { return callbacks_; }

  // Freezes the marker, waits 0.5 s, then asks for the rewarded ad.
  void OnClickAdsReward();

 protected:
  void Awake() override;
  void OnDestroy() override { Dispose(); }

 private:
  void Step();
  void ShowTexts();
  void PayReward();

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::ObjectRef<platform::RectTransform> rect_;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController_;
  int rewardValue_ = 0;
  std::string currencyId_;
  platform::Subscription sliderUpdate_;
  std::function<void()> rewardFailCallback_;
  std::string adsRewardPlacement_;
  std::vector<UICallback> callbacks_;
  float direction_ = 1;
  platform::Subscription adClicked_;
};

}  // namespace pellucor

#pragma once
// A button that offers a rewarded ad: BindData(placement) disables it until
// the ad wrapper reports a rewarded ad ready for that placement (tested once
// a frame), then enables it. Dispose ends the wait; a button whose wait was
// ended stays disabled. The owning screen hands it the wrapper
// (OnViewReady, or the public field) and disposes it when it is disposed.

#include <memory>
#include <string>

#include "halvane/ads/halvane_ad_service_wrapper.h"
#include "platform/tasks/cancellation.h"
#include "platform/ui/button.h"

namespace halvane {

class HalvaneAdsButton : public platform::Cloneable<HalvaneAdsButton, platform::Button> {
 public:
  HalvaneAdsButton() = default;
  HalvaneAdsButton(const HalvaneAdsButton& other) : Cloneable(other), adServices(other.adServices) {}

  void OnViewReady(std::shared_ptr<HalvaneAdServiceWrapper> adService) { adServices = std::move(adService); }
  // Starts a new wait (an earlier one is replaced, not ended).
  void BindData(std::string placement);
  void Dispose();

  std::shared_ptr<HalvaneAdServiceWrapper> adServices;
  // The source of the current wait.
  platform::CancellationTokenSource cts;

 protected:
  void OnDestroy() override { Dispose(); }
};

}  // namespace halvane

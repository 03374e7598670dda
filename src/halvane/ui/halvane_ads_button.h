#pragma once
// HalvaneAdsButton: a button that stays disabled until a rewarded ad is
// ready for its placement. Binding it again (to the same or another
// placement) ends the earlier wait, so only the placement bound last can
// enable it; disposing it ends the wait and leaves it disabled.

#include <memory>
#include <string>

#include "platform/tasks/cancellation.h"
#include "platform/ui/button.h"

namespace halvane {

class HalvaneAdServiceWrapper;

class HalvaneAdsButton : public platform::Cloneable<HalvaneAdsButton, platform::Button> {
 public:
  HalvaneAdsButton() = default;
  // A copy starts without a wrapper and without a wait.
  HalvaneAdsButton(const HalvaneAdsButton& other) : Cloneable(other) {}

  // Keeps the ad wrapper.
  void OnViewReady(std::shared_ptr<HalvaneAdServiceWrapper> adService) { adService_ = std::move(adService); }
  // Disables the button and tests once a frame whether a rewarded ad is
  // ready for `placement`; enables it once one is.
  void BindData(const std::string& placement);
  // Ends the wait.
  void Dispose();

  bool IsWaiting() const { return cts_ != nullptr; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  std::shared_ptr<HalvaneAdServiceWrapper> adService_;
  std::shared_ptr<platform::CancellationTokenSource> cts_;
};

}  // namespace halvane

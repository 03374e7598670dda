#include "halvane/ui/halvane_ads_button.h"

#include <functional>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace halvane {
namespace {

platform::Task<> WaitForReadyAd(platform::ObjectRef<HalvaneAdsButton> button,
                                std::shared_ptr<HalvaneAdServiceWrapper> adServices, std::string placement,
                                platform::CancellationToken token) {
  // The predicate is named first: GCC 12 miscompiles a capturing lambda in
  // the full-expression of a co_await.
  std::function<bool()> readyOrGone = [button, adServices, placement] {
    return !button || (adServices && adServices->IsRewardedAdReady(placement));
  };
  co_await platform::WaitUntil(std::move(readyOrGone), token);
  if (HalvaneAdsButton* ready = button.Get()) ready->SetInteractable(true);
}

}  // namespace

void HalvaneAdsButton::BindData(const std::string& placement) {
  if (cts_) cts_->Cancel();
  cts_ = std::make_shared<platform::CancellationTokenSource>();
  SetInteractable(false);
  if (!adService_ || !platform::FrameLoop::Current()) return;
  WaitForReadyAd(platform::ObjectRef<HalvaneAdsButton>(this), adService_, placement, cts_->Token()).Forget();
}

void HalvaneAdsButton::Dispose() {
  if (!cts_) return;
  cts_->Cancel();
  cts_.reset();
}

}  // namespace halvane

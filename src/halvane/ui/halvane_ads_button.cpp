#include "halvane/ui/halvane_ads_button.h"

#include <functional>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace halvane {
namespace {

platform::Task<> EnableWhenReady(platform::ObjectRef<HalvaneAdsButton> button,
                                 std::shared_ptr<HalvaneAdServiceWrapper> adService, std::string placement,
                                 platform::CancellationToken token) {
  // A named predicate: this compiler mishandles a capturing lambda made
  // inside the co_await expression (its captures end up released twice).
  std::function<bool()> ready = [adService, placement] { return adService->IsRewardedAdReady(placement); };
  try {
    co_await platform::WaitUntil(std::move(ready), token);
  } catch (const platform::OperationCanceledError&) {
    co_return;
  }
  if (HalvaneAdsButton* live = button.Get()) live->SetInteractable(true);
}

}  // namespace

void HalvaneAdsButton::BindData(const std::string& placement) {
  if (cts_) cts_->Cancel();
  cts_ = std::make_shared<platform::CancellationTokenSource>();
  SetInteractable(false);
  if (!adService_ || !platform::FrameLoop::Current()) return;
  EnableWhenReady(this, adService_, placement, cts_->Token()).Forget();
}

void HalvaneAdsButton::Dispose() {
  if (!cts_) return;
  cts_->Cancel();
  cts_.reset();
}

}  // namespace halvane

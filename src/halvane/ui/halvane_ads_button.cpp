#include "halvane/ui/halvane_ads_button.h"

#include <utility>

#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace halvane {
namespace {

platform::Task<> WaitForReadyAd(platform::ObjectRef<HalvaneAdsButton> button,
                                std::shared_ptr<HalvaneAdServiceWrapper> adServices, std::string placement,
                                platform::CancellationToken token) {
  // The predicate is named first: GCC 12 miscompiles a capturing lambda in
  // the full-expression of a co_await.
  auto readyOrGone = [button, adServices, placement] {
    return !button || (adServices && adServices->IsRewardedAdReady(placement));
  };
  co_await platform::WaitUntil(readyOrGone, token);
  if (HalvaneAdsButton* ready = button.Get()) ready->SetInteractable(true);
}

}  // namespace

void HalvaneAdsButton::BindData(std::string placement) {
  cts = platform::CancellationTokenSource();
  SetInteractable(false);
  WaitForReadyAd(platform::ObjectRef<HalvaneAdsButton>(this), adServices, std::move(placement), cts.Token()).Forget();
}

void HalvaneAdsButton::Dispose() {
  cts.Cancel();
  cts = platform::CancellationTokenSource();
}

}  // namespace halvane

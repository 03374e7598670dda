/*
 * Waits out the configured delay on the frame loop, then makes the request unless the service has
 * gone or the switch is off; without a frame loop, Initialize starts nothing.
 */
#include "halvane/services/ads/app_tracking_services.h"

#include <memory>

#include "platform/loop/frame_loop.h"
#include "platform/tasks/frame_awaiters.h"

namespace halvane {
namespace {

platform::Task<> RequestAfterDelay(std::weak_ptr<bool> alive, AppTrackingServices* services, double seconds) {
  co_await platform::Delay(seconds, platform::TimeKind::Scaled);
  // The flag is tested first because services may dangle once it has expired. AutoRequestTracking
  // is read after the wait, so switching it off during the delay still counts.
  if (alive.expired() || !services->AutoRequestTracking) co_return;
  co_await services->RequestTracking();
}

}  // namespace

void AppTrackingServices::Initialize() {
  if (!platform::FrameLoop::Current()) return;
  RequestAfterDelay(alive_, this, DelayRequestTrackingMillisecond / 1000.0).Forget();
}

platform::Task<> AppTrackingServices::RequestTracking() {
  ++requests_;
  return platform::Task<>::Completed();
}

}  // namespace halvane

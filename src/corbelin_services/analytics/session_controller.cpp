/*
 * Turns the app's start and its focus changes into session, focus and heartbeat events. Init
 * stores the services and subscribes to focus changes, and the start of the component opens the
 * first session. A return to the app then either continues that session or opens another,
 * depending on the time away.
 */
#include "corbelin_services/analytics/session_controller.h"

#include <utility>

#include "corbelin/utilities/utils/time_utils.h"
#include "corbelin_services/analytics/common_events.h"
#include "platform/core/application.h"
#include "platform/core/random.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

// One Heartbeat per interval of real time until the token is cancelled.
platform::Task<> HeartbeatLoop(std::shared_ptr<IAnalyticServices> analytics, platform::CancellationToken token) {
  while (true) {
    // The wait comes first, so a session's first heartbeat comes after 30 s and a shorter session
    // sends none.
    co_await platform::Delay(SessionController::HeartbeatInterval, platform::TimeKind::Unscaled, token);
    analytics->Track(std::make_shared<Heartbeat>());
  }
}

// The 32 hexadecimal digits of a new GUID.
std::string NewSessionId() {
  std::string id = platform::GuidSource::Global().NewGuid().ToString();
  std::erase(id, '-');
  return id;
}

}  // namespace

void SessionController::Init(std::shared_ptr<IAnalyticServices> analyticServices,
                             std::shared_ptr<DeviceInfo> deviceInfo) {
  analyticServices_ = std::move(analyticServices);
  deviceInfo_ = std::move(deviceInfo);
  // The handler captures a bare this, so OnDestroy has to dispose the subscription.
  focus_ = platform::Application::Instance().FocusChanged().Subscribe(
      [this](const bool& hasFocus) { OnApplicationFocus(hasFocus); });
}

void SessionController::OnDestroy() {
  heartbeat_.Cancel();
  focus_.Dispose();
}

void SessionController::StartSession() {
  if (!analyticServices_ || !deviceInfo_) return;
  SessionId = NewSessionId();
  analyticServices_->Track(std::make_shared<SessionStarted>(deviceInfo_->InstallId(), deviceInfo_->IsFirstLaunch()));
  // The old loop is cancelled before its source is replaced; otherwise two loops would send
  // heartbeats side by side.
  heartbeat_.Cancel();
  heartbeat_ = platform::CancellationTokenSource();
  HeartbeatLoop(analyticServices_, heartbeat_.Token()).Forget();
}

void SessionController::OnApplicationFocus(bool hasFocus) {
  if (!analyticServices_) return;
  if (!hasFocus) {
    focusOutTime = TimeUtils::LocalMilliSeconds();
    analyticServices_->Track(std::make_shared<FocusOut>());
    return;
  }
  // Gaining focus with no recorded loss tracks nothing.
  if (std::isnan(focusOutTime)) return;
  const double away = TimeUtils::LocalMilliSeconds() - focusOutTime;
  focusOutTime = std::numeric_limits<double>::quiet_NaN();
  // Exactly 600000 ms away still continues the session; 600001 ms, or a negative time, opens a new
  // one.
  if (away > SessionTimeout || away < 0) {
    StartSession();
    return;
  }
  analyticServices_->Track(std::make_shared<FocusIn>());
}

}  // namespace corbelin

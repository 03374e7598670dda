#pragma once
// Sessions of play: a session starts when the controller's object starts
// (the frame after the container made it) and again when the app comes back
// after more than 10 minutes away (or after the clock went back). Each
// session gets a new id, tracks SessionStarted and runs one heartbeat loop
// (a Heartbeat every 30 s of real time) that replaces the previous
// session's. Losing the focus tracks FocusOut; regaining it within 10
// minutes tracks FocusIn. Lives on an object of its own for the app's life.

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "corbelin_services/analytics/device_info.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/tasks/cancellation.h"

namespace corbelin {

class SessionController final : public platform::Behaviour {
 public:
  static constexpr double HeartbeatInterval = 30;   // seconds
  static constexpr double SessionTimeout = 600000;  // milliseconds

  using InjectMethod = platform::Inject<IAnalyticServices, DeviceInfo>;
  void Construct(std::shared_ptr<IAnalyticServices> analyticServices, std::shared_ptr<DeviceInfo> deviceInfo) {
    Init(std::move(analyticServices), std::move(deviceInfo));
  }
  void Init(std::shared_ptr<IAnalyticServices> analyticServices, std::shared_ptr<DeviceInfo> deviceInfo);

  // The focus reports of the app (also called by the app's focus stream).
  void OnApplicationFocus(bool hasFocus);

  std::string SessionId;
  // Milliseconds since 1970-01-01 of the pending focus loss; NaN when none.
  double focusOutTime = std::numeric_limits<double>::quiet_NaN();

 protected:
  void Start() override { StartSession(); }
  void OnDestroy() override;

 private:
  void StartSession();

  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<DeviceInfo> deviceInfo_;
  platform::CancellationTokenSource heartbeat_;
  platform::Subscription focus_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin

#pragma once
// Asks for the platform's app-tracking consent shortly after start-up. On
// this platform there is nothing to ask: the request completes at once and
// counts as answered.

#include <memory>

#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/tasks/task.h"

namespace halvane {

class AppTrackingServices : public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<platform::IInitializable>;

  bool AutoRequestTracking = true;
  int DelayRequestTrackingMillisecond = 100;

  // Starts, without waiting: DelayRequestTrackingMillisecond of game time,
  // then RequestTracking when AutoRequestTracking is on.
  void Initialize() override;
  platform::Task<> RequestTracking();
  bool IsRequestTrackingComplete() const { return true; }
  // Requests made so far.
  int RequestCount() const { return requests_; }

 private:
  int requests_ = 0;
  // Expires with the service, for the request still waiting.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace halvane

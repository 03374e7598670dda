#pragma once
// The one door for analytics: every event of the game passes through Track.

#include <memory>

#include "corbelin_services/analytics/i_event.h"
#include "corbelin_services/analytics/user_properties.h"

namespace corbelin {

class IAnalyticServices {
 public:
  virtual ~IAnalyticServices() = default;

  // The user-property store; lives as long as the service.
  virtual corbelin::UserProperties& UserProperties() = 0;
  // The one-time start; later calls do nothing.
  virtual void Start() = 0;
  // Hands one event on; returns at once and never throws. A null event is
  // ignored.
  virtual void Track(std::shared_ptr<const IEvent> trackedEvent) = 0;
};

}  // namespace corbelin

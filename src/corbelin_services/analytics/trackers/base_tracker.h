#pragma once
// What every analytics tracker shares. A tracker hears every event of the
// analytics service (EventTrackedSignal), waits until its back end is ready
// (events wait in arrival order; once readiness has failed they are
// dropped), forwards the changed user properties, and sends the event:
// through a per-class delegate when it has one for the event's exact class,
// else (unless it ignores that exact class) as a name with parameters:
// a CustomEvent's own, or the class name and the fields under
// GetCorrectName. It also passes the user id on (SetUserIdSignal).
//
// The container builds a tracker and then calls Construct, which subscribes
// and starts the back end's set-up (TrackerSetup): so the set-up runs with
// the whole tracker built. A set-up that fails marks the tracker as never
// ready, logs the failure once, and the tracker drops its events.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "corbelin_services/analytics/analytic_config.h"
#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/i_event.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace corbelin {

using ChangedPropsMap = std::map<std::string, nlohmann::json>;
using EventDelegate = std::function<void(const IEvent&, const std::optional<ChangedPropsMap>&)>;

class BaseTracker {
 public:
  using InjectMethod = platform::Inject<>;

  BaseTracker(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig);
  virtual ~BaseTracker();
  BaseTracker(const BaseTracker&) = delete;
  BaseTracker& operator=(const BaseTracker&) = delete;

  // Subscribes and starts the set-up; called once, by the container.
  void Construct();

  virtual platform::CompletionSource<bool>& TrackerReady() = 0;
  virtual const std::set<std::type_index>* IgnoreEvents() const { return nullptr; }
  virtual const std::map<std::string, std::string>* CustomEventKeys() const { return nullptr; }
  virtual std::optional<std::map<std::type_index, EventDelegate>> CustomEventDelegates() = 0;
  virtual void OnChangedProps(const ChangedPropsMap& changedProps) = 0;
  virtual void OnEvent(const std::string& name, const std::optional<EventFields>& data) = 0;
  virtual platform::Task<> TrackerSetup() = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  // The renamed name, else the snake case of `rawName`.
  std::string GetCorrectName(const std::string& rawName) const;
  // The event's fields under GetCorrectName, in declaration order.
  EventFields ConvertObjectToDic(const IEvent& trackedEvent) const;

  // Sends one event as described above (public for the signal handler).
  platform::Task<> EventTracked(std::shared_ptr<const IEvent> trackedEvent, std::optional<ChangedPropsMap> changed);

 protected:
  std::shared_ptr<AnalyticConfig> analyticConfig;

 private:
  std::shared_ptr<platform::SignalSink> signalBus_;
  platform::SignalSubscription eventTracked_;
  platform::SignalSubscription setUserId_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin

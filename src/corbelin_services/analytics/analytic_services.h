#pragma once
// The analytics service over the trackers: events tracked before Start wait
// and go out after it, in Track order; after it, each event is handed at
// once (inside Track) to every tracker through EventTrackedSignal, together
// with the user properties changed since the previous event, which are then
// forgotten. Start tracks GameLaunched and fills the device and install
// properties; it runs once.
//
// Events held back before Start are bounded (kMaxHeldBack): beyond that the
// newest are dropped, with one warning, so a start that never comes cannot
// grow memory without end.

#include <cstddef>
#include <memory>

#include "corbelin_services/analytics/analytic_signals.h"
#include "corbelin_services/analytics/device_info.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/subscription.h"
#include "platform/tasks/completion_source.h"

namespace corbelin {

class AnalyticServices final : public IAnalyticServices {
 public:
  static constexpr std::size_t kMaxHeldBack = 10000;

  using Inject = platform::Inject<DeviceInfo, platform::SignalBus>;
  AnalyticServices(std::shared_ptr<DeviceInfo> deviceInfo, std::shared_ptr<platform::SignalBus> signalBus);
  ~AnalyticServices() override;

  corbelin::UserProperties& UserProperties() override { return userProperties_; }
  void Start() override;
  void Track(std::shared_ptr<const IEvent> trackedEvent) override;

  bool IsStarted() const { return started_.IsDone(); }
  std::size_t HeldBack() const { return heldBack_; }

  // Hands one event to the trackers (the gate is open).
  void Deliver(const std::shared_ptr<const IEvent>& trackedEvent);
  void EventReleased() { --heldBack_; }

 private:
  void FillUserProperties();
  // Holds an event until the start; `bounded` events count against kMaxHeldBack.
  void Hold(std::shared_ptr<const IEvent> trackedEvent, bool bounded);

  std::shared_ptr<DeviceInfo> deviceInfo_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  corbelin::UserProperties userProperties_{this};
  // One signal, refilled for every event.
  EventTrackedSignal eventTrackedSignal_;
  platform::CompletionSource<bool> started_;
  platform::Subscription userIdChanged_;
  std::size_t heldBack_ = 0;
  bool warnedHeldBack_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin

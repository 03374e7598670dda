/*
 * Carries an event from the signal bus to the concrete tracker's virtual methods. Construct
 * subscribes and starts the set-up, and each event signal then starts its own EventTracked
 * coroutine, which waits on TrackerReady. Once ready, the coroutine passes on changed properties,
 * then picks a delegate, the ignore set or OnEvent. Coroutines hold only a weak reference to the
 * shared alive_ flag and test it after a wait, before they use the tracker again.
 */
#include "corbelin_services/analytics/trackers/base_tracker.h"

#include <exception>
#include <utility>

#include "corbelin/utilities/utils/string_extension.h"
#include "corbelin_services/analytics/custom_event.h"
#include "platform/core/exception_text.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// Runs the set-up; a failure marks the tracker as never ready and is logged
// once, so that its events are dropped instead of waiting for ever.
platform::Task<> Init(BaseTracker* tracker, std::weak_ptr<bool> alive) {
  std::exception_ptr failure;
  try {
    co_await tracker->TrackerSetup();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The tracker may have been destroyed while its set-up was suspended, so the flag is tested
  // before the raw pointer is used.
  const std::shared_ptr<bool> stillAlive = alive.lock();
  if (!stillAlive || !*stillAlive) co_return;
  platform::LogConsole::Instance().Error(platform::DescribeException(failure));
  tracker->TrackerReady().TrySetException(failure);
  // Logged here: the waiting events that see it need not report it again.
  (void)tracker->TrackerReady().GetTask().Exception();
}

}  // namespace

BaseTracker::BaseTracker(std::shared_ptr<platform::SignalSink> signalBus, std::shared_ptr<AnalyticConfig> config)
    : analyticConfig(std::move(config)), signalBus_(std::move(signalBus)) {}

BaseTracker::~BaseTracker() { *alive_ = false; }

void BaseTracker::Construct() {
  eventTracked_ = signalBus_->Subscribe<EventTrackedSignal>([this](const EventTrackedSignal& signal) {
    // The signal is refilled for the next event: take what it carries now.
    EventTracked(signal.TrackedEvent, signal.ChangedProps).Forget();
  });
  // A user id goes straight to SetUserId, without the wait on TrackerReady that events go through.
  setUserId_ = signalBus_->Subscribe<SetUserIdSignal>([this](const SetUserIdSignal& signal) { SetUserId(signal.UserId); });
  // Comes after both subscriptions, so an event signalled while TrackerSetup runs is already heard
  // and waits.
  Init(this, alive_).Forget();
}

std::string BaseTracker::GetCorrectName(const std::string& rawName) const {
  // The table is searched with the raw name, and its value is returned as it stands, with no snake
  // case applied. Without an entry, "LevelMax" becomes level_max.
  if (const auto* keys = CustomEventKeys()) {
    if (const auto it = keys->find(rawName); it != keys->end()) return it->second;
  }
  return StringExtension::ToSnakeCase(rawName);
}

EventFields BaseTracker::ConvertObjectToDic(const IEvent& trackedEvent) const {
  EventFields parameters = EventFields::object();
  const EventFields fields = trackedEvent.Fields();
  if (!fields.is_object()) return parameters;
  // If two fields end up under the same name, the later value replaces the earlier one.
  for (const auto& [name, value] : fields.items()) parameters[GetCorrectName(name)] = value;
  return parameters;
}

platform::Task<> BaseTracker::EventTracked(std::shared_ptr<const IEvent> trackedEvent,
                                           std::optional<ChangedPropsMap> changed) {
  if (!trackedEvent) co_return;
  std::weak_ptr<bool> alive = alive_;
  platform::Task<bool> ready = TrackerReady().GetTask();
  if (ready.IsFaulted() || ready.IsCanceled()) co_return;
  bool failed = false;
  try {
    co_await ready;
  } catch (...) {
    failed = true;
  }
  if (failed) co_return;
  {
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (!stillAlive || !*stillAlive) co_return;
  }
  // Runs before the delegate and ignore checks, so property changes carried by an ignored event
  // still go out.
  if (changed) OnChangedProps(*changed);
  const std::type_index type(typeid(*trackedEvent));
  if (auto delegates = CustomEventDelegates()) {
    // A delegate wins over the ignore set, because this branch returns before that set is read.
    if (const auto it = delegates->find(type); it != delegates->end()) {
      it->second(*trackedEvent, changed);
      co_return;
    }
  }
  if (const auto* ignored = IgnoreEvents(); ignored && ignored->contains(type)) co_return;
  std::string name;
  std::optional<EventFields> parameters;
  // Unlike the exact class lookups above, this cast also accepts classes derived from CustomEvent.
  if (const auto* custom = dynamic_cast<const CustomEvent*>(trackedEvent.get())) {
    name = custom->EventName;
    parameters = custom->EventProperties;
  } else {
    name = GetCorrectName(std::string(trackedEvent->ClassName()));
    parameters = ConvertObjectToDic(*trackedEvent);
  }
  if (name.empty()) co_return;
  OnEvent(name, parameters);
}

}  // namespace corbelin

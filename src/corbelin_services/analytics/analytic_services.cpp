/*
 * Puts a one-time gate, started_, between tracking and delivery. Before it opens, every accepted
 * event becomes a waiting task and is counted in heldBack_; afterwards Track calls Deliver
 * directly. Start queues the launch event, fills the properties, and opens the gate last, so held
 * events are delivered with the device data already in place. Waiting tasks hold a raw service
 * pointer and check alive_ before using it.
 */
#include "corbelin_services/analytics/analytic_services.h"

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/utils/date_time_extensions.h"
#include "corbelin_services/analytics/common_events.h"
#include "platform/core/application.h"
#include "platform/core/device.h"
#include "platform/core/log_console.h"
#include "platform/json/date_time.h"
#include "platform/loop/clock.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

// Waits for the gate, then delivers, unless the service is gone by then.
platform::Task<> TrackWhenStarted(AnalyticServices* service, std::weak_ptr<bool> alive, platform::Task<bool> started,
                                  std::shared_ptr<const IEvent> trackedEvent) {
  co_await started;
  const std::shared_ptr<bool> stillAlive = alive.lock();
  if (!stillAlive || !*stillAlive) co_return;
  // Lowered before delivery, so a handler that reads HeldBack no longer finds this event counted.
  service->EventReleased();
  service->Deliver(trackedEvent);
}

// Changes ASCII letters only, independent of the locale: "Store" becomes "store", and other bytes
// stay as they are.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

AnalyticServices::AnalyticServices(std::shared_ptr<DeviceInfo> deviceInfo,
                                   std::shared_ptr<platform::SignalBus> signalBus)
    : deviceInfo_(std::move(deviceInfo)), signalBus_(std::move(signalBus)) {}

AnalyticServices::~AnalyticServices() { *alive_ = false; }

void AnalyticServices::Start() {
  // A second call returns here, so the launch event is not tracked twice and the properties are
  // not refilled.
  if (started_.IsDone()) return;
  // Held like any event before the gate opens, but never dropped.
  Hold(std::make_shared<GameLaunched>(deviceInfo_->InstallId(), deviceInfo_->IsFirstLaunch()), false);
  // Must precede the fill, which copies this value into the platform name.
  deviceInfo_->Platform = "Android";
  FillUserProperties();
  // Subscribed after the fill, so this handler sees changes made from here on. Properties other
  // than the user id are ignored.
  userIdChanged_ = userProperties_.PropertyChanged().Subscribe([this](const std::string& name) {
    if (name == "UserId") signalBus_->Fire(SetUserIdSignal{userProperties_.UserId()});
  });
  started_.TrySetResult(true);
}

void AnalyticServices::FillUserProperties() {
  DeviceInfo& device = *deviceInfo_;
  corbelin::UserProperties& p = userProperties_;
  p.SetDeviceLanguage(device.Language);
  p.SetDeviceLocale(platform::Device::SystemLanguage());
  p.SetDeviceCountry(device.Country);
  p.SetDeviceModel(platform::Device::Model());
  p.SetDeviceMake(device.Make);
  p.SetDeviceFamily(device.Family);
  p.SetDeviceVendorId(device.AndroidId);
  p.SetDeviceAdvertisingId(device.Gaid);
  p.SetPlatformName(device.Platform);
  p.SetPlatformVersion(device.OSVersion);
  p.SetGameVersionName(device.GameVersion);
  p.SetGameVersionCode(device.GameBuildNumber);
  p.SetGameBundleId(device.BundleId);
  p.SetGameIsTestflight(device.IsTestflightBuild);
  p.SetGameInstallMode(Lower(platform::Application::Instance().InstallMode()));
  p.SetInstallId(device.InstallId());
  platform::PreferenceStore& preferences = device.Preferences();
  // Without a stored date, or with one that does not parse, the three install properties below
  // stay unset.
  if (!preferences.HasKey(DeviceInfo::InstallDateKey)) return;
  const auto installDate = DateTimeExtensions::ParseInvariantGeneralString(
      preferences.GetString(DeviceInfo::InstallDateKey), platform::DateTimeKind::Utc);
  if (!installDate) return;
  const std::chrono::year_month_day date = installDate->Date();
  // Zero padding keeps the text at eight digits for four-digit years: 5 March 2024 becomes
  // "20240305".
  p.SetInstallDate(fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                               static_cast<unsigned>(date.day())));
  // A stored date outside the clock's years keeps its calendar date only.
  const std::optional<platform::SystemTime> instant = installDate->Instant();
  if (!instant) return;
  const platform::SystemTime installed = *instant;
  // Milliseconds since the clock's epoch, as a double, so a fraction of a millisecond is not cut
  // off.
  p.SetInstallTimestamp(
      std::chrono::duration<double, std::milli>(installed.time_since_epoch()).count());
  const auto age = platform::CurrentClock().UtcNow() - installed;
  // Whole elapsed days, cut toward zero and not counted by calendar date: 23 hours gives 0, 47
  // hours gives 1.
  p.SetInstallAge(static_cast<int>(std::chrono::duration_cast<std::chrono::days>(age).count()));
}

void AnalyticServices::Track(std::shared_ptr<const IEvent> trackedEvent) {
  if (!trackedEvent) return;
  if (started_.IsDone()) {
    Deliver(trackedEvent);
    return;
  }
  Hold(std::move(trackedEvent), true);
}

void AnalyticServices::Hold(std::shared_ptr<const IEvent> trackedEvent, bool bounded) {
  // With 10000 events held, the next bounded one is dropped, while the launch event still gets in
  // and makes 10001. The exchange sets the flag as it reads it, so later drops are silent.
  if (bounded && heldBack_ >= kMaxHeldBack) {
    if (!std::exchange(warnedHeldBack_, true)) {
      platform::LogConsole::Instance().Warning(
          fmt::format("Analytics has not been started; events beyond {} are dropped", kMaxHeldBack));
    }
    return;
  }
  ++heldBack_;
  TrackWhenStarted(this, alive_, started_.GetTask(), std::move(trackedEvent)).Forget();
}

void AnalyticServices::Deliver(const std::shared_ptr<const IEvent>& trackedEvent) {
  // The signal object is reused, so both of its fields are set for each event. Without the reset,
  // an event with no changes would carry the previous event's properties.
  eventTrackedSignal_.TrackedEvent = trackedEvent;
  if (userProperties_.ChangedProps().empty()) {
    eventTrackedSignal_.ChangedProps.reset();
  } else {
    eventTrackedSignal_.ChangedProps = userProperties_.ChangedProps();
  }
  try {
    signalBus_->Fire(eventTrackedSignal_);
  } catch (...) {
    // A tracker's failure is its own; the changes still go out once.
    platform::LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
  // Runs after a failed Fire too, because the catch above lets control continue; the next event
  // then starts with an empty set of changes.
  userProperties_.ClearChangedProps();
}

}  // namespace corbelin

/*
 * Plays a remote configuration service whose values move in two steps: a successful fetch copies
 * the scripted server values into fetched_, and activation copies those into active_. Keys and
 * GetValue read active_ alone, so new values show up only after a fetch has succeeded and a later
 * activation has been answered. Answers are queued in callbacks_, and info_ keeps the result of
 * the latest answered fetch.
 */
#include "platform/sdk/remote_config_sdk.h"

#include <chrono>
#include <utility>

#include "platform/loop/clock.h"

namespace platform::sdk {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

const char* FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
  }
  return "Unknown";
}

void RemoteConfigSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  calls_.Add("CheckAndFixDependenciesAsync");
  // The status is copied at the call, so changing the script afterwards does not alter an answer
  // already queued.
  callbacks_.After(script_.dependencyDelay, [status = script_.dependencies, continuation = std::move(continuation)] {
    if (continuation) continuation(status);
  });
}

void RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskState)> continuation) {
  // The expiry is only logged, with its fraction cut off (3599.9 gives 3599); it does not decide
  // whether a fetch takes place.
  calls_.Add("FetchAsync(" + std::to_string(static_cast<long long>(cacheExpirationSeconds)) + ")");
  const FetchOutcome outcome = script_.fetches.Next();
  if (!outcome.answers) return;
  callbacks_.After(outcome.delay, [this, outcome, continuation = std::move(continuation)] {
    const SystemTime now = CurrentClock().UtcNow();
    info_.LastFetchStatus = outcome.status;
    if (outcome.status == FetchStatus::Success) {
      // Read when the answer arrives, so server values edited during the delay are included. The
      // whole set is replaced, which drops keys the server no longer has.
      fetched_ = script_.serverValues;
      info_.FetchTime = DateTime::Utc(now);
    } else if (outcome.status == FetchStatus::Failure) {
      info_.LastFetchFailureReason = outcome.failureReason;
      if (outcome.failureReason == FetchFailureReason::Throttled) {
        // Counted from the answer, not the call: 60 throttle seconds answered at 12:00:00 end at
        // 12:01:00. The cast is needed because fractional seconds don't convert implicitly to a
        // clock's whole ticks.
        info_.ThrottledEndTime = DateTime::Utc(
            now + std::chrono::duration_cast<SystemTime::duration>(std::chrono::duration<double>(outcome.throttleSeconds)));
      }
    }
    // Runs after info_ is updated, so the continuation can read the new status. The task state is
    // scripted separately from that status.
    if (continuation) continuation(outcome.task);
  });
}

void RemoteConfigSdk::ActivateAsync(std::function<void(bool)> continuation) {
  calls_.Add("ActivateAsync");
  callbacks_.After(script_.activateDelay, [this, continuation = std::move(continuation)] {
    // Compared before the copy; a second activation with no new fetch between reports false.
    const bool changed = active_ != fetched_;
    active_ = fetched_;
    if (continuation) continuation(changed);
  });
}

std::vector<std::string> RemoteConfigSdk::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(active_.size());
  for (const auto& [key, value] : active_) keys.push_back(key);
  return keys;
}

ConfigValue RemoteConfigSdk::GetValue(const std::string& key) const {
  const auto it = active_.find(key);
  // A missing key yields an empty string, just like a key stored with an empty value.
  return ConfigValue{it == active_.end() ? std::string() : it->second};
}

void RemoteConfigSdk::ScriptToServe() {
  script_.dependencyDelay = 0.1;
  script_.fetches.SetDefault(FetchOutcome::Succeeded(0.5));
  calls_.SetEcho(true);
}

}  // namespace platform::sdk

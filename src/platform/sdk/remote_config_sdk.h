#pragma once
// A simulated remote-configuration SDK with the app's dependency check: the
// dependency check, a fetch of the server's values, their activation, the
// fetch information and the active values by key. Every answer arrives later
// on the main thread, from the frame loop. What the server holds and how
// each fetch ends are scripted; unscripted, the dependencies are available
// and every fetch succeeds with the script's server values (none at first).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/json/date_time.h"
#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_callbacks.h"
#include "platform/sdk/sdk_script.h"

namespace platform::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
// "Available", "UnavailableMissing", ...
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Success, Failure, Pending };
const char* FetchStatusName(FetchStatus status);

enum class FetchFailureReason { Invalid, Throttled, Error };

// How the fetch task ended, as the task reports it.
struct FetchTaskState {
  bool IsCanceled = false;
  bool IsFaulted = false;
  bool IsCompleted = true;
};

struct ConfigInfo {
  FetchStatus LastFetchStatus = FetchStatus::Pending;
  FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
  DateTime ThrottledEndTime;
  DateTime FetchTime;
};

struct ConfigValue {
  std::string StringValue;
};

// The course of one fetch.
struct FetchOutcome {
  bool answers = true;
  double delay = 0.0;
  FetchTaskState task;
  FetchStatus status = FetchStatus::Success;
  FetchFailureReason failureReason = FetchFailureReason::Error;
  // How long the server throttles after a throttled fetch.
  double throttleSeconds = 3600;

  static FetchOutcome Succeeded(double delay = 0.0) { return FetchOutcome{true, delay}; }
  static FetchOutcome Failed(FetchFailureReason reason, double delay = 0.0) {
    FetchOutcome outcome{true, delay};
    outcome.task = FetchTaskState{false, true, true};
    outcome.status = FetchStatus::Failure;
    outcome.failureReason = reason;
    return outcome;
  }
  static FetchOutcome Unanswered() { return FetchOutcome{false}; }
};

struct RemoteConfigScript {
  DependencyStatus dependencies = DependencyStatus::Available;
  double dependencyDelay = 0.0;
  OutcomeScript<FetchOutcome> fetches;
  double activateDelay = 0.0;
  // What the server holds: key -> text.
  std::map<std::string, std::string> serverValues;
};

class RemoteConfigSdk {
 public:
  RemoteConfigSdk() = default;
  RemoteConfigSdk(const RemoteConfigSdk&) = delete;
  RemoteConfigSdk& operator=(const RemoteConfigSdk&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  // A zero cache expiration always asks the server.
  void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchTaskState)> continuation);
  // Makes the fetched values the active ones; true when they changed.
  void ActivateAsync(std::function<void(bool)> continuation);

  const ConfigInfo& Info() const { return info_; }
  // The keys of the active values.
  std::vector<std::string> Keys() const;
  // The active value of `key` (empty text when none).
  ConfigValue GetValue(const std::string& key) const;

  // Values active from an earlier run (the SDK's cache on the device).
  void SetActiveValues(std::map<std::string, std::string> values) { active_ = std::move(values); }

  RemoteConfigScript& Script() { return script_; }
  const SdkCallLog& Calls() const { return calls_; }
  SdkCallLog& Calls() { return calls_; }

  void ScriptToServe();

 private:
  RemoteConfigScript script_;
  SdkCallLog calls_{"remote-config"};
  SdkCallbacks callbacks_;
  ConfigInfo info_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
};

}  // namespace platform::sdk

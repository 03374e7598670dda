/*
 * Chains three SDK calls, each begun in the callback of the one before: dependency check, fetch,
 * activation. Only the end of that chain sets isConfigFetchedSucceed_, which opens the bool and
 * number getters. The callbacks test the shared alive_ flag first, because they can arrive after
 * the component is destroyed. Construct has to run before Start, which does not begin the chain
 * without an SDK.
 */
#include "corbelin_services/remote_config/firebase_remote_config_mobile.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/date_time_extensions.h"
#include "corbelin_services/remote_config/remote_value_text.h"

namespace corbelin {

using platform::sdk::DependencyStatus;
using platform::sdk::FetchFailureReason;
using platform::sdk::FetchStatus;

void FirebaseRemoteConfigMobile::Construct(std::shared_ptr<ILogService> logger,
                                           std::shared_ptr<platform::SignalBus> signalBus,
                                           std::shared_ptr<platform::sdk::RemoteConfigSdk> sdk) {
  logger_ = std::move(logger);
  signalBus_ = std::move(signalBus);
  sdk_ = std::move(sdk);
}

// A null logger drops the line, so callers need no test of their own.
void FirebaseRemoteConfigMobile::Log(const std::string& text) const {
  if (logger_) logger_->Log(text, LogLevel::LOG);
}

void FirebaseRemoteConfigMobile::Start() {
  Log("quirlog: FirebaseRemoteConfig InitFirebase");
  if (!sdk_) return;
  // The callbacks hold `this` as a plain pointer, so they may touch it only after testing this
  // flag. The weak pointer does not prolong the flag's life. It is this class's own alive_, apart
  // from the private one in IRemoteConfig.
  std::weak_ptr<bool> alive = alive_;
  sdk_->CheckAndFixDependenciesAsync([this, alive](DependencyStatus status) {
    // Expired means the component has been freed; false means OnDestroy has run while something
    // still holds the component.
    if (alive.expired() || !*alive.lock()) return;
    Log(fmt::format("quirlog: FirebaseRemoteConfig CheckAndFixDependenciesAsync {}",
                    platform::sdk::DependencyStatusName(status)));
    if (status != DependencyStatus::Available) {
      if (logger_) {
        logger_->Error(fmt::format("Could not resolve all Firebase dependencies: {}",
                                   platform::sdk::DependencyStatusName(status)));
      }
      return;
    }
    // The 0 is the accepted age of cached values, so the fetch does not settle for recently
    // fetched ones.
    sdk_->FetchAsync(0, [this, alive](const platform::sdk::FetchTaskState& task) {
      if (alive.expired() || !*alive.lock()) return;
      FetchComplete(task);
    });
  });
}

// The task's state only picks a log line; what happens next depends on the status the SDK reports
// in Info(). sdk_ is used without a test, so this must be called only when an SDK was injected.
void FirebaseRemoteConfigMobile::FetchComplete(const platform::sdk::FetchTaskState& fetchTask) {
  if (fetchTask.IsCanceled) {
    Log("quirlog: FirebaseRemoteConfig Fetch canceled.");
  } else if (fetchTask.IsFaulted) {
    Log("quirlog: FirebaseRemoteConfig Fetch encountered an error.");
  } else if (fetchTask.IsCompleted) {
    Log("quirlog: FirebaseRemoteConfig Fetch completed successfully!");
  }
  const platform::sdk::ConfigInfo info = sdk_->Info();
  Log(fmt::format("quirlog: FirebaseRemoteConfig FetchComplete {}", platform::sdk::FetchStatusName(info.LastFetchStatus)));
  switch (info.LastFetchStatus) {
    case FetchStatus::Success: {
      std::weak_ptr<bool> alive = alive_;
      // Fetched values cannot be read until they are activated, so the flag and the signal wait
      // for this callback.
      sdk_->ActivateAsync([this, alive](bool) {
        if (alive.expired() || !*alive.lock()) return;
        const platform::sdk::ConfigInfo now = sdk_->Info();
        Log(fmt::format("quirlog: FirebaseRemoteConfig Remote data loaded and ready (last fetch time {}).",
                        DateTimeExtensions::ToInvariantGeneralString(now.FetchTime)));
        // The flag is set before the signal fires: a handler that reads a number during Fire would
        // otherwise still get its default.
        isConfigFetchedSucceed_ = true;
        if (signalBus_) signalBus_->Fire(RemoteConfigFetchedSucceededSignal{});
      });
      return;
    }
    case FetchStatus::Failure:
      switch (info.LastFetchFailureReason) {
        case FetchFailureReason::Invalid:
          return;
        case FetchFailureReason::Throttled:
          Log("quirlog: FirebaseRemoteConfig Fetch throttled until " +
              DateTimeExtensions::ToInvariantGeneralString(info.ThrottledEndTime));
          return;
        case FetchFailureReason::Error:
          Log("quirlog: FirebaseRemoteConfig Fetch failed for unknown reason");
          return;
      }
      // Each listed reason returns above, so only a value outside the enum's handled cases gets
      // here.
      throw ArgumentOutOfRangeError("LastFetchFailureReason",
                                    std::to_string(static_cast<int>(info.LastFetchFailureReason)));
    case FetchStatus::Pending:
      Log("quirlog: FirebaseRemoteConfig Latest Fetch call still pending.");
      return;
  }
  throw ArgumentOutOfRangeError("LastFetchStatus", std::to_string(static_cast<int>(info.LastFetchStatus)));
}

// [SECTION] Getters

bool FirebaseRemoteConfigMobile::HasKey(const std::string& key) const {
  // Also guards the getters: with no SDK it gives false, so they return their default before
  // touching sdk_. The key list is fetched and scanned on each call, so avoid reading values in
  // tight loops.
  if (!sdk_) return false;
  const std::vector<std::string> keys = sdk_->Keys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(const std::string& key,
                                                                   const std::string& defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return sdk_->GetValue(key).StringValue;
}

bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) {
  if (!HasKey(key) || !isConfigFetchedSucceed_) return defaultValue;
  // The caller's default covers a missing key or an unfinished fetch, not unreadable text: with
  // defaultValue true, a listed text that does not parse still gives false.
  return remote_value_text::ParseBool(sdk_->GetValue(key).StringValue).value_or(false);
}

// Unlike the bool getter, unreadable text falls back to the caller's default: a listed "abc" with
// default 15 gives 15.
template <class T>
T FirebaseRemoteConfigMobile::GetNumber(const std::string& key, T defaultValue) const {
  if (!HasKey(key) || !isConfigFetchedSucceed_) return defaultValue;
  return remote_value_text::ParseNumber<T>(sdk_->GetValue(key).StringValue).value_or(defaultValue);
}

std::int64_t FirebaseRemoteConfigMobile::GetRemoteConfigLongValue(const std::string& key, std::int64_t defaultValue) {
  // T is deduced from defaultValue, so the parameter's type also decides how the text is parsed.
  return GetNumber(key, defaultValue);
}

double FirebaseRemoteConfigMobile::GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) {
  return GetNumber(key, defaultValue);
}

int FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(const std::string& key, int defaultValue) {
  return GetNumber(key, defaultValue);
}

float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) {
  return GetNumber(key, defaultValue);
}

}  // namespace corbelin

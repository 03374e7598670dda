/*
 * Keeps the installation's identity and first-launch mark in the preference store, where the
 * presence of a key, not its value, decides whether something was already written.
 */
#include "corbelin_services/analytics/device_info.h"

#include <exception>
#include <utility>

#include "corbelin/utilities/utils/date_time_extensions.h"
#include "platform/core/log_console.h"
#include "platform/core/random.h"
#include "platform/json/date_time.h"
#include "platform/loop/clock.h"

namespace corbelin {

DeviceInfo::DeviceInfo(std::shared_ptr<platform::PreferenceStore> preferences) : preferences_(std::move(preferences)) {}

std::string DeviceInfo::InstallId() {
  // The date is written only together with a new id, and one save covers both.
  if (!preferences_->HasKey(InstallIdKey)) {
    preferences_->SetString(InstallIdKey, platform::GuidSource::Global().NewGuid().ToString());
    const auto now = platform::DateTime::UtcNow(platform::CurrentClock());
    preferences_->SetString(InstallDateKey, DateTimeExtensions::ToInvariantGeneralString(now));
    Persist();
  }
  return preferences_->GetString(InstallIdKey);
}

bool DeviceInfo::IsFirstLaunch() {
  // Asking uses up the answer: the first call stores the mark and gets true, and a second call in
  // the same run already gets false.
  if (preferences_->HasKey(FirstLaunchKey)) return false;
  preferences_->SetInt(FirstLaunchKey, 1);
  Persist();
  return true;
}

void DeviceInfo::Persist() {
  try {
    preferences_->Save();
  } catch (...) {
    // The values stay set for this run and pending for the next save.
    platform::LogConsole::Instance().Exception(std::current_exception());
  }
}

}  // namespace corbelin

/*
 * Reads a registry entry either as its default or as the remote value with that default to fall
 * back on. The keyed methods find the entry through RemoteConfigSetting, which logs an error for
 * an unknown key, and then return zero, false or an empty string. Remote reads use the platform's
 * mapping as the key, not the registry key, so the two may differ.
 */
#include "corbelin_services/remote_config/remote_config_helpers.h"

#include <fmt/format.h>

#include "corbelin_services/remote_config/remote_value_text.h"
#include "platform/core/log_console.h"

namespace corbelin {
namespace {

// Picks the parser at compile time, so ParseNumber is not instantiated for bool. `typeName` serves
// only the error message.
template <class T>
T ParsedDefault(const RemoteConfig& entry, const char* typeName) {
  std::optional<T> value;
  if constexpr (std::is_same_v<T, bool>) {
    value = remote_value_text::ParseBool(entry.defaultValue.Id());
  } else {
    value = remote_value_text::ParseNumber<T>(entry.defaultValue.Id());
  }
  // Tests whether parsing worked, not the value itself, so a default of "0" or "false" is returned
  // without an error.
  if (value) return *value;
  platform::LogConsole::Instance().Error(fmt::format("Can not parse {} value from remote config key: {}", typeName, entry.key));
  return T{};
}

}  // namespace

int RemoteConfigHelpers::GetIntDefaultValue(const RemoteConfig& entry) { return ParsedDefault<int>(entry, "int"); }
bool RemoteConfigHelpers::GetBoolDefaultValue(const RemoteConfig& entry) { return ParsedDefault<bool>(entry, "bool"); }
float RemoteConfigHelpers::GetFloatDefaultValue(const RemoteConfig& entry) {
  return ParsedDefault<float>(entry, "float");
}

// With the built-in lists, the key "interstitial_ad_interval" finds the text "15" and gives 15. A
// result of 0 may mean a stored "0", an unreadable default or an unknown key; only the log tells
// them apart.
int RemoteConfigHelpers::GetIntDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? GetIntDefaultValue(*entry) : 0;
}
bool RemoteConfigHelpers::GetBoolDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? GetBoolDefaultValue(*entry) : false;
}
float RemoteConfigHelpers::GetFloatDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? GetFloatDefaultValue(*entry) : 0.0F;
}
// Text needs no parsing, so the only error here is the one for an unknown key.
std::string RemoteConfigHelpers::GetStringDefaultValue(const RemoteConfigSetting& setting, std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? entry->defaultValue.Id() : std::string();
}

int RemoteConfigHelpers::GetIntRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                           std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  // The default is parsed before the remote call, so an unreadable one logs an error even when a
  // remote value exists. With default "15" and remote text "30", FirebaseRemoteConfigMobile gives
  // 15 until its fetch has succeeded and 30 afterwards.
  return entry ? remoteConfig.GetRemoteConfigIntValue(entry->mapping.Id(), GetIntDefaultValue(*entry)) : 0;
}
bool RemoteConfigHelpers::GetBoolRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                             std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? remoteConfig.GetRemoteConfigBoolValue(entry->mapping.Id(), GetBoolDefaultValue(*entry)) : false;
}
float RemoteConfigHelpers::GetFloatRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                               std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  return entry ? remoteConfig.GetRemoteConfigFloatValue(entry->mapping.Id(), GetFloatDefaultValue(*entry)) : 0.0F;
}
std::string RemoteConfigHelpers::GetStringRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                                      std::string_view key) {
  const RemoteConfig* entry = setting.GetRemoteConfig(key);
  // The default text goes in as it stands. FirebaseRemoteConfigMobile does not hold strings back
  // until the fetch succeeds, so early in a run a string may already come from the SDK while
  // numbers are still defaults.
  return entry ? remoteConfig.GetRemoteConfigStringValue(entry->mapping.Id(), entry->defaultValue.Id())
               : std::string();
}

}  // namespace corbelin

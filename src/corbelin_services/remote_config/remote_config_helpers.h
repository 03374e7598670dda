#pragma once
// Reads registered remote keys: the registry entry of `key` gives the remote
// name (its mapping for the running platform) and the default text, which is
// parsed for the type. A default text that does not parse is an error on the
// log console ("Can not parse int value from remote config key: <key>") and
// reads as 0 or false. A key the registry does not hold is reported by the
// registry and reads as 0, false or "" without asking the remote side.

#include <string>
#include <string_view>

#include "corbelin_services/configs/remote_config_setting.h"
#include "corbelin_services/remote_config/i_remote_config.h"

namespace corbelin {

class RemoteConfigHelpers {
 public:
  static int GetIntRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& remoteConfigSetting,
                               std::string_view key);
  static bool GetBoolRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& remoteConfigSetting,
                                 std::string_view key);
  static float GetFloatRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& remoteConfigSetting,
                                   std::string_view key);
  static std::string GetStringRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& remoteConfigSetting,
                                          std::string_view key);

  static int GetIntDefaultValue(const RemoteConfig& entry);
  static bool GetBoolDefaultValue(const RemoteConfig& entry);
  static float GetFloatDefaultValue(const RemoteConfig& entry);

  static int GetIntDefaultValue(const RemoteConfigSetting& remoteConfigSetting, std::string_view key);
  static bool GetBoolDefaultValue(const RemoteConfigSetting& remoteConfigSetting, std::string_view key);
  static float GetFloatDefaultValue(const RemoteConfigSetting& remoteConfigSetting, std::string_view key);
  // The default text as it is.
  static std::string GetStringDefaultValue(const RemoteConfigSetting& remoteConfigSetting, std::string_view key);
};

}  // namespace corbelin

#pragma once
// The remote configuration of a build without a remote service: counts as
// fetched, and every getter gives the caller's default.

#include "corbelin_services/remote_config/i_remote_config.h"

namespace corbelin {

class FirebaseRemoteConfigDummyManager final : public IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return true; }
  std::string GetRemoteConfigStringValue(const std::string&, const std::string& defaultValue) override {
    return defaultValue;
  }
  bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) override { return defaultValue; }
  std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t defaultValue) override {
    return defaultValue;
  }
  double GetRemoteConfigDoubleValue(const std::string&, double defaultValue) override { return defaultValue; }
  int GetRemoteConfigIntValue(const std::string&, int defaultValue) override { return defaultValue; }
  float GetRemoteConfigFloatValue(const std::string&, float defaultValue) override { return defaultValue; }
};

}  // namespace corbelin

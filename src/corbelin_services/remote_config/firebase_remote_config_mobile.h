#pragma once
// The remote configuration over the remote-configuration SDK. When its
// object starts (the first frame after the container made it) it checks the
// SDK's dependencies, fetches once (always asking the server), activates the
// values, sets IsConfigFetchedSucceed and fires
// RemoteConfigFetchedSucceededSignal. There is no retry: a failed, throttled
// or pending fetch is logged and every getter keeps its default for the run.
// Diagnostic lines begin with "quirlog: " and go through the log service at
// level LOG.
//
// Getters: a key the SDK does not list gives the default. Strings give the
// SDK's text whether or not this run's fetch has succeeded; every other type
// gives the default until it has, then the text read as that type (numbers
// in the invariant syntax, a text that does not read gives the default;
// booleans as true/false, a text that does not read gives false).

#include <memory>
#include <string>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/component.h"
#include "platform/sdk/remote_config_sdk.h"

namespace corbelin {

class FirebaseRemoteConfigMobile final : public platform::Behaviour,
                                         public IRemoteConfig,
                                         public platform::IInitializable {
 public:
  using Interfaces = platform::Contracts<IRemoteConfig, platform::IInitializable>;
  using InjectMethod = platform::Inject<ILogService, platform::SignalBus, platform::sdk::RemoteConfigSdk>;
  void Construct(std::shared_ptr<ILogService> logger, std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<platform::sdk::RemoteConfigSdk> sdk);

  // The container's start-up hook; the work starts with the object.
  void Initialize() override {}

  bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
  std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) override;
  bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override;
  std::int64_t GetRemoteConfigLongValue(const std::string& key, std::int64_t defaultValue) override;
  double GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) override;
  int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override;
  float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override;

  // What the fetch's completion does (public for the SDK's continuation).
  void FetchComplete(const platform::sdk::FetchTaskState& fetchTask);

 protected:
  void Start() override;
  void OnDestroy() override { *alive_ = false; }

 private:
  bool HasKey(const std::string& key) const;
  void Log(const std::string& text) const;
  template <class T>
  T GetNumber(const std::string& key, T defaultValue) const;

  std::shared_ptr<ILogService> logger_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<platform::sdk::RemoteConfigSdk> sdk_;
  bool isConfigFetchedSucceed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corbelin

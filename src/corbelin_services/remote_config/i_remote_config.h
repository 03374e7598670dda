#pragma once
// Remote values tuned after release, read by key with a default of the
// caller's. The synchronous getters give the default until a fetch has
// succeeded (or when the key is missing or its value does not read as the
// type). The ...Async getters return at once and hand the value to `setter`
// from a later frame: the first update step at which IsConfigFetchedSucceed()
// holds. Until a fetch succeeds they never call it.
//
// A pending asynchronous getter stops quietly once the remote configuration
// it was asked of is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace corbelin {

class IRemoteConfig {
 public:
  IRemoteConfig() = default;
  IRemoteConfig(const IRemoteConfig&) = delete;
  IRemoteConfig& operator=(const IRemoteConfig&) = delete;
  virtual ~IRemoteConfig() { *alive_ = false; }

  // True once a fetch has succeeded and its values are active.
  virtual bool IsConfigFetchedSucceed() const = 0;

  virtual std::string GetRemoteConfigStringValue(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) = 0;
  virtual std::int64_t GetRemoteConfigLongValue(const std::string& key, std::int64_t defaultValue) = 0;
  virtual double GetRemoteConfigDoubleValue(const std::string& key, double defaultValue) = 0;
  virtual int GetRemoteConfigIntValue(const std::string& key, int defaultValue) = 0;
  virtual float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) = 0;

  void GetRemoteConfigStringValueAsync(const std::string& key, std::function<void(std::string)> setter,
                                       const std::string& defaultValue);
  void GetRemoteConfigBoolValueAsync(const std::string& key, std::function<void(bool)> setter,
                                     bool defaultValue);
  void GetRemoteConfigLongValueAsync(const std::string& key, std::function<void(std::int64_t)> setter,
                                     std::int64_t defaultValue);
  void GetRemoteConfigDoubleValueAsync(const std::string& key, std::function<void(double)> setter,
                                       double defaultValue);
  void GetRemoteConfigIntValueAsync(const std::string& key, std::function<void(int)> setter, int defaultValue);
  void GetRemoteConfigFloatValueAsync(const std::string& key, std::function<void(float)> setter,
                                      float defaultValue);

 protected:
  // Runs `deliver` from the first update step (never inside this call) at
  // which a fetch has succeeded, unless the owner is gone by then.
  void WhenFetched(std::function<void(IRemoteConfig&)> deliver);

 private:
  // Lets pending getters see that this object is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Fired once a fetch of remote values has succeeded and they are active.
struct RemoteConfigFetchedSucceededSignal {};

}  // namespace corbelin

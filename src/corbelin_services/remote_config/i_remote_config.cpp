/*
 * Builds the asynchronous getters on the synchronous ones by polling. Each packs its key, setter
 * and default into a closure, and WhenFetched starts a coroutine that tests for a successful fetch
 * once per frame. The closure then calls the matching virtual getter, so a missing key still
 * yields the default. The wait has no time limit and ends early only when alive_ shows that the
 * object is gone.
 */
#include "corbelin_services/remote_config/i_remote_config.h"

#include <utility>

#include "platform/tasks/frame_awaiters.h"
#include "platform/tasks/task.h"

namespace corbelin {
namespace {

// The parameters are taken by value because the coroutine outlives the call that started it.
// `config` does not keep its object alive, so it is used only after the flag is tested.
platform::Task<> DeliverWhenFetched(IRemoteConfig* config, std::weak_ptr<bool> alive,
                                    std::function<void(IRemoteConfig&)> deliver) {
  while (true) {
    // Waiting comes before the first test, so even FirebaseRemoteConfigDummyManager, which counts
    // as fetched from the start, delivers on a later frame.
    co_await platform::NextFrame();
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (!stillAlive || !*stillAlive) co_return;
    if (config->IsConfigFetchedSucceed()) {
      deliver(*config);
      co_return;
    }
  }
}

}  // namespace

void IRemoteConfig::WhenFetched(std::function<void(IRemoteConfig&)> deliver) {
  // Forget detaches the coroutine, so the caller gets no handle with which to cancel the wait.
  DeliverWhenFetched(this, alive_, std::move(deliver)).Forget();
}

void IRemoteConfig::GetRemoteConfigStringValueAsync(const std::string& key, std::function<void(std::string)> setter,
                                                    const std::string& defaultValue) {
  // The key and default are copied into the closure, since the caller's references may be gone
  // when it runs.
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigStringValue(key, defaultValue));
  });
}

// alive_ covers only this object: whatever `setter` captures must itself last until the call,
// which may come many frames later.
void IRemoteConfig::GetRemoteConfigBoolValueAsync(const std::string& key, std::function<void(bool)> setter,
                                                  bool defaultValue) {
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigBoolValue(key, defaultValue));
  });
}

void IRemoteConfig::GetRemoteConfigLongValueAsync(const std::string& key, std::function<void(std::int64_t)> setter,
                                                  std::int64_t defaultValue) {
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigLongValue(key, defaultValue));
  });
}

void IRemoteConfig::GetRemoteConfigDoubleValueAsync(const std::string& key, std::function<void(double)> setter,
                                                    double defaultValue) {
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigDoubleValue(key, defaultValue));
  });
}

// Each call starts its own coroutine, so ten pending getters make ten tests per frame.
void IRemoteConfig::GetRemoteConfigIntValueAsync(const std::string& key, std::function<void(int)> setter,
                                                 int defaultValue) {
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigIntValue(key, defaultValue));
  });
}

void IRemoteConfig::GetRemoteConfigFloatValueAsync(const std::string& key, std::function<void(float)> setter,
                                                   float defaultValue) {
  WhenFetched([key, setter = std::move(setter), defaultValue](IRemoteConfig& c) {
    setter(c.GetRemoteConfigFloatValue(key, defaultValue));
  });
}

}  // namespace corbelin

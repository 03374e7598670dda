/*
 * Checks the asynchronous getters of IRemoteConfig: a request waits across frames until
 * IsConfigFetchedSucceed is true, then passes the value of the matching synchronous getter to its
 * callback. ScriptedRemoteConfig lets a test set the flag and the values by hand, while the dummy
 * counts as fetched from the start and answers with defaults. Callbacks run from the engine's
 * loop, so an Engine is created first and its frames are stepped by hand. The configs are held by
 * shared_ptr, and a request still waiting ends with its owner.
 */
#include "corbelin_services/remote_config/i_remote_config.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "platform/engine.h"

namespace corbelin {
namespace {

// Remote values that become active when the test says the fetch succeeded.
class ScriptedRemoteConfig : public IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string& key, const std::string& d) override {
    // The flag guards the lookup, so values scripted in advance stay hidden behind the default
    // until the test sets fetched.
    return fetched && values.contains(key) ? values.at(key) : d;
  }
  bool GetRemoteConfigBoolValue(const std::string& key, bool d) override {
    return fetched && values.contains(key) ? values.at(key) == "true" : d;
  }
  std::int64_t GetRemoteConfigLongValue(const std::string& key, std::int64_t d) override {
    // Text is converted at the time of the read, so one entry can serve several types: "30" is
    // read below both as int and as long.
    return fetched && values.contains(key) ? std::stoll(values.at(key)) : d;
  }
  double GetRemoteConfigDoubleValue(const std::string& key, double d) override {
    return fetched && values.contains(key) ? std::stod(values.at(key)) : d;
  }
  int GetRemoteConfigIntValue(const std::string& key, int d) override {
    return fetched && values.contains(key) ? std::stoi(values.at(key)) : d;
  }
  float GetRemoteConfigFloatValue(const std::string& key, float d) override {
    return fetched && values.contains(key) ? std::stof(values.at(key)) : d;
  }
  bool fetched = false;
  std::map<std::string, std::string> values;
};

TEST(RemoteConfigTest, AsyncGettersDeliverOnTheFirstFrameAfterTheFetchNeverInsideTheCall) {
  platform::Engine engine;
  auto config = std::make_shared<ScriptedRemoteConfig>();
  config->values = {{"interval", "30"}, {"enabled", "true"}, {"name", "cat"}};
  std::optional<int> interval;
  std::optional<bool> enabled;
  std::optional<std::string> name;
  std::optional<float> missing;
  // Each default differs from its scripted value, 15 against 30 or "dog" against "cat", so the
  // result shows where it came from.
  config->GetRemoteConfigIntValueAsync("interval", [&](int v) { interval = v; }, 15);
  config->GetRemoteConfigBoolValueAsync("enabled", [&](bool v) { enabled = v; }, false);
  config->GetRemoteConfigStringValueAsync("name", [&](std::string v) { name = v; }, "dog");
  config->GetRemoteConfigFloatValueAsync("missing", [&](float v) { missing = v; }, 2.5F);
  // Several frames pass without a fetch, and the requests go on waiting instead of giving up with
  // their defaults.
  engine.loop.StepFrames(3);
  EXPECT_FALSE(interval || enabled || name || missing);  // not fetched yet

  config->fetched = true;
  // One frame is enough to deliver all four waiting requests. The key without a value gets its
  // default 2.5 at the same time as the others.
  engine.loop.StepFrames(1);
  EXPECT_EQ(interval, 30);
  EXPECT_EQ(enabled, true);
  EXPECT_EQ(name, "cat");
  EXPECT_EQ(missing, 2.5F);

  // Already fetched: still delivered from a later frame, not inside the call.
  std::optional<std::int64_t> late;
  // The default is 0, so 30 shows that the value is looked up for a request made after the fetch
  // as well.
  config->GetRemoteConfigLongValueAsync("interval", [&](std::int64_t v) { late = v; }, 0);
  EXPECT_FALSE(late.has_value());
  engine.loop.StepFrames(1);
  EXPECT_EQ(late, 30);
}

TEST(RemoteConfigTest, APendingGetterStopsQuietlyWhenItsOwnerIsGone) {
  platform::Engine engine;
  auto config = std::make_shared<ScriptedRemoteConfig>();
  bool called = false;
  config->GetRemoteConfigBoolValueAsync("x", [&](bool) { called = true; }, true);
  // Drops the test's only reference while the request is waiting. The frames stepped next must not
  // touch the destroyed object.
  config.reset();
  engine.loop.StepFrames(2);
  EXPECT_FALSE(called);
}

TEST(RemoteConfigTest, TheDummyGivesEveryDefault) {
  platform::Engine engine;
  auto dummy = std::make_shared<FirebaseRemoteConfigDummyManager>();
  // Reporting success from the start keeps callers from waiting for a fetch that the dummy does
  // not make: the asynchronous request below is answered after one frame.
  EXPECT_TRUE(dummy->IsConfigFetchedSucceed());
  EXPECT_EQ(dummy->GetRemoteConfigStringValue("k", "d"), "d");
  EXPECT_EQ(dummy->GetRemoteConfigIntValue("k", 7), 7);
  EXPECT_EQ(dummy->GetRemoteConfigLongValue("k", 8), 8);
  EXPECT_FALSE(dummy->GetRemoteConfigBoolValue("k", false));
  EXPECT_DOUBLE_EQ(dummy->GetRemoteConfigDoubleValue("k", 0.5), 0.5);
  EXPECT_FLOAT_EQ(dummy->GetRemoteConfigFloatValue("k", 1.5F), 1.5F);
  std::optional<bool> delivered;
  dummy->GetRemoteConfigBoolValueAsync("k", [&](bool v) { delivered = v; }, true);
  engine.loop.StepFrames(1);
  EXPECT_EQ(delivered, true);
}

}  // namespace
}  // namespace corbelin

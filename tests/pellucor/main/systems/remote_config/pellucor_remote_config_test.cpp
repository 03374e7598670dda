/*
 * Checks that the DIY interstitial capping time is read from the remote configuration when a
 * PellucorRemoteConfig is built, and is 15 before a fetch. The test fills a hand-written
 * configuration, flips its fetched flag and builds one config on each side of the flip.
 */
#include "pellucor/main/systems/remote_config/pellucor_remote_config.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"

namespace pellucor {
namespace {

// Remote values by key once "fetched"; before that every getter gives the
// caller's default, as the remote configuration promises.
class FakeRemoteConfig final : public corbelin::IRemoteConfig {
 public:
  bool fetched = false;
  std::map<std::string, float> floats;
  // Empty until a float is asked for, so comparing it with 15 also proves that the constructor
  // asked at all.
  std::optional<float> askedDefault;

  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string&, const std::string& d) override { return d; }
  bool GetRemoteConfigBoolValue(const std::string&, bool d) override { return d; }
  std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t d) override { return d; }
  double GetRemoteConfigDoubleValue(const std::string&, double d) override { return d; }
  int GetRemoteConfigIntValue(const std::string&, int d) override { return d; }
  float GetRemoteConfigFloatValue(const std::string& key, float d) override {
    askedDefault = d;
    auto it = floats.find(key);
    // Both conditions matter: a key in the table stays hidden until fetched is set, and an unknown
    // key gives d even afterwards.
    return fetched && it != floats.end() ? it->second : d;
  }
};

TEST(PellucorRemoteConfigTest, DiyCappingDefaultsTo15UntilFetchedAndIsReadOnce) {
  EXPECT_FLOAT_EQ(PellucorRemoteConfig(std::make_shared<corbelin::FirebaseRemoteConfigDummyManager>()).DIYInterstitialCappingTime,
                  15.0F);

  auto remote = std::make_shared<FakeRemoteConfig>();
  // In place before the fetch, so only the flag keeps 42 out of beforeFetch.
  remote->floats["diy_interstitial_capping_time"] = 42.0F;
  PellucorRemoteConfig beforeFetch(remote);
  EXPECT_FLOAT_EQ(beforeFetch.DIYInterstitialCappingTime, 15.0F);
  EXPECT_EQ(remote->askedDefault, 15.0F);

  remote->fetched = true;
  EXPECT_FLOAT_EQ(beforeFetch.DIYInterstitialCappingTime, 15.0F) << "a later fetch waits for the next visit";
  EXPECT_FLOAT_EQ(PellucorRemoteConfig(remote).DIYInterstitialCappingTime, 42.0F);
}

}  // namespace
}  // namespace pellucor

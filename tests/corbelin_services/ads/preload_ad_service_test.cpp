/*
 * Checks when and for which placements PreloadAdService asks its load services for ads. Recording
 * services note each load request, while the test moves game time by hand and fires ad signals on
 * the world's bus. Requests come from two sources: a repeating pass that starts with Initialize
 * and waits between rounds, and signals that a placement has just been used. Tests clear the
 * recorded calls between steps, so each check sees only what the latest step caused.
 */
#include "corbelin_services/ads/preload_ad_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "corbelin_services/configs/ad_network_settings.h"
#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "corbelin_services/support/ad_test_world.h"

namespace corbelin {
namespace {

// A load service that records what it is asked and is never ready unless told.
class RecordingLoadService final : public IAdLoadService {
 public:
  explicit RecordingLoadService(std::string name, std::vector<std::string> rewardedPlacements = {})
      : name_(std::move(name)) {
    Dictionary_AdPlacement_AdId rewarded;
    // Each placement gets an id made from the service name, so "max" with "revive" yields
    // "max-revive". With no placements the map stays empty and the preloader falls back to the
    // default placement.
    for (const auto& placement : rewardedPlacements) rewarded[AdPlacement(placement)] = AdId("", name_ + "-" + placement);
    settings_.SetCustomRewardedAdIds(std::move(rewarded));
  }
  const corbelin::AdNetworkSettings& AdNetworkSettings() const override { return settings_; }
  bool IsRewardedAdReady(const std::string& place) override { return ready.contains("r:" + place); }
  bool IsInterstitialAdReady(const std::string& place) override { return ready.contains("i:" + place); }
  void LoadRewardAds(const std::string& place) override { calls->push_back(name_ + " rewarded " + place); }
  void LoadInterstitialAd(const std::string& place) override { calls->push_back(name_ + " interstitial " + place); }

  // Keys are "r:" for rewarded or "i:" for interstitial, followed by the placement. A bare "i:"
  // therefore marks the default, empty placement as ready.
  std::set<std::string> ready;
  // Held by shared pointer so that two services can write to one list, which then shows the order
  // of calls across both.
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

 private:
  std::string name_;
  AppLovinSettings settings_;
};

class PreloadAdServiceTest : public ::testing::Test {
 protected:
  PreloadAdServiceTest() {
    config = std::make_shared<AdServicesConfig>(world.bus, std::make_shared<FirebaseRemoteConfigDummyManager>(),
                                                std::make_shared<RemoteConfigSetting>());
    config->Initialize();
  }
  void Start(std::vector<std::shared_ptr<IAdLoadService>> services) {
    preload = std::make_unique<PreloadAdService>(std::move(services), config, world.bus);
    preload->Initialize();
  }

  // Declaration order matters at teardown: preload is destroyed first, while the config and the
  // world it was built with still exist.
  testing::AdTestWorld world;
  std::shared_ptr<AdServicesConfig> config;
  std::unique_ptr<PreloadAdService> preload;
};

TEST_F(PreloadAdServiceTest, EveryPassAsksEachServiceForWhatIsNotReadyAndWaitsOnGameTime) {
  auto first = std::make_shared<RecordingLoadService>("max");
  auto second = std::make_shared<RecordingLoadService>("admob");
  second->calls = first->calls;
  second->ready = {"i:"};
  Start({first, second});
  // The first pass runs at once, in binding order.
  EXPECT_EQ(*first->calls, (std::vector<std::string>{"max interstitial ", "max rewarded ", "admob rewarded "}));
  first->calls->clear();
  world.Seconds(4.9);
  EXPECT_TRUE(first->calls->empty());
  world.Seconds(0.2);
  EXPECT_EQ(first->calls->size(), 3U) << "every 5 s of game time";
  first->calls->clear();

  // A stopped game clock holds the loop.
  world.engine.loop.SetTimeScale(0);
  world.Seconds(30);
  EXPECT_TRUE(first->calls->empty());
  world.engine.loop.SetTimeScale(1);
  // A new interval takes effect from the next wait.
  config->IntervalLoadAds = 1;
  // The wait already running keeps its 5 s. About 0.1 s of it has passed, so its pass comes some
  // 4.9 s into this step, and the next one about 1 s later, within the 1.1 s step below.
  world.Seconds(5.1);
  first->calls->clear();
  world.Seconds(1.1);
  EXPECT_EQ(first->calls->size(), 3U);
}

TEST_F(PreloadAdServiceTest, AnIntervalOfZeroOrBelowStillWaitsASecondBetweenPasses) {
  for (const int interval : {0, -3}) {
    SCOPED_TRACE(interval);
    config->IntervalLoadAds = interval;
    auto service = std::make_shared<RecordingLoadService>("max");
    Start({service});
    service->calls->clear();
    world.Frames(10);
    EXPECT_TRUE(service->calls->empty()) << "not a pass every frame";
    world.Seconds(1.1);
    // One interstitial and one rewarded request, which is exactly one pass for a single service.
    EXPECT_EQ(service->calls->size(), 2U);
    // Ends this loop before the next round. Start builds the new service before the assignment
    // drops the old one, so without this the two would briefly overlap.
    preload.reset();
  }
}

TEST_F(PreloadAdServiceTest, CustomPlacementsReplaceTheDefaultOne) {
  auto service = std::make_shared<RecordingLoadService>("max", std::vector<std::string>{"revive", "skip_level"});
  service->ready = {"r:revive"};
  Start({service});
  // The rewarded default is not asked for once custom placements exist, and "revive" is skipped as
  // ready. Interstitials have no custom placement here, so they still use the default.
  EXPECT_EQ(*service->calls, (std::vector<std::string>{"max interstitial ", "max rewarded skip_level"}));
}

TEST_F(PreloadAdServiceTest, AUsedPlacementIsAskedForAgainAtOnce) {
  auto first = std::make_shared<RecordingLoadService>("max");
  auto second = std::make_shared<RecordingLoadService>("admob");
  second->calls = first->calls;
  second->ready = {"i:EndDIY", "r:revive"};
  Start({first, second});
  first->calls->clear();
  world.bus->Fire(InterstitialAdClosedSignal("EndDIY"));
  world.bus->Fire(RewardedAdCompletedSignal("revive"));
  world.bus->Fire(RewardedSkippedSignal("skip"));
  // Admob already holds "EndDIY" and "revive", so only max is asked for those. Neither service has
  // "skip", so both are asked, in binding order.
  EXPECT_EQ(*first->calls, (std::vector<std::string>{"max interstitial EndDIY", "max rewarded revive",
                                                     "max rewarded skip", "admob rewarded skip"}));
  preload->Dispose();
  first->calls->clear();
  // After Dispose a used placement no longer triggers a request.
  world.bus->Fire(InterstitialAdClosedSignal("EndDIY"));
  EXPECT_TRUE(first->calls->empty());
  // The loop itself goes on after Dispose, and ends with the service.
  world.Seconds(5.1);
  EXPECT_FALSE(first->calls->empty());
  preload.reset();
  first->calls->clear();
  // Ten seconds would cover two waits of 5 s, so a loop that outlived the service would show up
  // here.
  world.Seconds(10);
  EXPECT_TRUE(first->calls->empty());
}

}  // namespace
}  // namespace corbelin

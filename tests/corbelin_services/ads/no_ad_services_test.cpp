/*
 * Checks that NoAdServices, which stands behind several ad interfaces at once, never offers an ad
 * and yet ends every show so that a waiting caller can go on. Rewarded shows end through the
 * failure callback, interstitial and app open shows through failure signals on the bus, and banner
 * calls without any signal. The fixture gives each test a new bus with both failure signals
 * declared and an emptied log console, which the last test relies on when it counts reported
 * exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/no_ad_services.h"
#include "corbelin_services/configs/ad_network_settings.h"
#include "platform/core/log_console.h"
#include "platform/di/signal_bus.h"

namespace corbelin {
namespace {

class NoAdServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The console is one instance for the whole process, so entries left by earlier tests would
    // upset the count of unhandled exceptions.
    platform::LogConsole::Instance().Clear();
    bus_->DeclareSignal<InterstitialAdDisplayedFailedSignal>();
    bus_->DeclareSignal<AppOpenFullScreenContentFailedSignal>();
  }

  // Must stay above ads_: members are initialized in declaration order, and ads_ takes this
  // pointer in its initializer.
  std::shared_ptr<platform::SignalBus> bus_ = std::make_shared<platform::SignalBus>();
  NoAdServices ads_{bus_};
};

TEST_F(NoAdServicesTest, NothingIsEverReadyButTheNetworkCountsAsStarted) {
  for (const std::string place : {"", "Home_Screen", "EndDIY", " "}) {
    SCOPED_TRACE(place);
    // Loading comes first, so the checks below show that even a requested ad does not become
    // ready.
    ads_.LoadInterstitialAd(place);
    ads_.LoadRewardAds(place);
    // The casts choose the interface through which the call is made, so each base that offers a
    // readiness query is checked on its own.
    EXPECT_FALSE(static_cast<IAdServices&>(ads_).IsInterstitialAdReady(place));
    EXPECT_FALSE(static_cast<IBackFillAdsService&>(ads_).IsInterstitialAdReady(place));
    EXPECT_FALSE(static_cast<IAdLoadService&>(ads_).IsInterstitialAdReady(place));
    EXPECT_FALSE(static_cast<IAdServices&>(ads_).IsRewardedAdReady(place));
    EXPECT_FALSE(static_cast<IAdLoadService&>(ads_).IsRewardedAdReady(place));
  }
  // Covers the nine values 0 to 8, and loads and shows each one before asking whether it is ready.
  for (int p = 0; p <= 8; ++p) {
    const auto position = static_cast<AdViewPosition>(p);
    ads_.LoadMREC(position);
    ads_.StartMRECAutoRefresh(position);
    ads_.ShowMREC(position);
    EXPECT_FALSE(ads_.IsMRECReady(position)) << p;
  }
  EXPECT_FALSE(ads_.IsAOAReady());
  EXPECT_TRUE(ads_.IsAdsInitialized());
  // No custom placement: a preloader only ever asks for the default one.
  const AdNetworkSettings& settings = ads_.AdNetworkSettings();
  EXPECT_TRUE(settings.CustomBannerAdIds().empty());
  EXPECT_TRUE(settings.CustomInterstitialAdIds().empty());
  EXPECT_TRUE(settings.CustomRewardedAdIds().empty());
}

TEST_F(NoAdServicesTest, ARewardedShowFailsAtOnceAndNeverRewards) {
  int completed = 0;
  int failed = 0;
  ads_.ShowRewardedAd("skip_level", [&] { ++completed; }, [&] { ++failed; });
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(failed, 1);
  // Either callback may be missing.
  ads_.ShowRewardedAd("skip_level", nullptr, nullptr);
  ads_.ShowRewardedAd("skip_level", [&] { ++completed; }, nullptr);
  // The last call had a completion callback but no failure callback, and it still must not count
  // as a reward.
  EXPECT_EQ(completed, 0);
}

TEST_F(NoAdServicesTest, InterstitialAndAppOpenShowsEndAtOnceThroughTheirFailureSignals) {
  std::vector<std::string> failedPlaces;
  int appOpenFailed = 0;
  auto a = bus_->Subscribe<InterstitialAdDisplayedFailedSignal>(
      [&](const InterstitialAdDisplayedFailedSignal& s) { failedPlaces.push_back(s.Placement); });
  auto b = bus_->Subscribe<AppOpenFullScreenContentFailedSignal>([&] { ++appOpenFailed; });

  // The same show is made through two interfaces, and each must fire its own failure signal.
  static_cast<IAdServices&>(ads_).ShowInterstitialAd("Level_Complete");
  static_cast<IBackFillAdsService&>(ads_).ShowInterstitialAd("");
  ads_.ShowAOAAds();

  // Placements arrive in call order and unchanged, the empty one included.
  EXPECT_EQ(failedPlaces, (std::vector<std::string>{"Level_Complete", ""}));
  EXPECT_EQ(appOpenFailed, 1);
}

TEST_F(NoAdServicesTest, BannersDoNothingAndFireNothing) {
  int fired = 0;
  // Both signals feed one counter, so a zero at the end rules out either of them.
  auto a = bus_->Subscribe<InterstitialAdDisplayedFailedSignal>([&] { ++fired; });
  auto b = bus_->Subscribe<AppOpenFullScreenContentFailedSignal>([&] { ++fired; });
  ads_.ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  ads_.HideBannedAd();
  ads_.DestroyBannerAd();
  ads_.ShowCollapsibleBannerAd(true, BannerAdsPosition::Top);
  ads_.HideCollapsibleBannerAd();
  ads_.DestroyCollapsibleBannerAd();
  ads_.HideMREC(AdViewPosition::Centered);
  ads_.StopMRECAutoRefresh(AdViewPosition::Centered);
  ads_.HideAllMREC();
  EXPECT_EQ(fired, 0);
}

TEST_F(NoAdServicesTest, ShowsNeverThrowWhateverTheirListeners) {
  // Without a bus, or on a bus that declares nothing, shows still return.
  NoAdServices unbound;
  // This bus exists but has neither failure signal declared, unlike bus_, which SetUp prepares.
  NoAdServices undeclared(std::make_shared<platform::SignalBus>());
  for (NoAdServices* ads : {&unbound, &undeclared}) {
    EXPECT_NO_THROW(static_cast<IAdServices*>(ads)->ShowInterstitialAd("x"));
    EXPECT_NO_THROW(ads->ShowAOAAds());
  }

  // A failing listener or callback is reported, not thrown at the caller.
  auto a = bus_->Subscribe<InterstitialAdDisplayedFailedSignal>([] { throw std::runtime_error("handler"); });
  auto b = bus_->Subscribe<AppOpenFullScreenContentFailedSignal>([] { throw std::runtime_error("handler"); });
  EXPECT_NO_THROW(static_cast<IAdServices&>(ads_).ShowInterstitialAd("x"));
  EXPECT_NO_THROW(ads_.ShowAOAAds());
  EXPECT_NO_THROW(ads_.ShowRewardedAd("x", nullptr, [] { throw std::runtime_error("callback"); }));
  // One entry each for the interstitial listener, the app open listener and the failed-reward
  // callback. The shows on the unbound and undeclared services above therefore reported nothing.
  EXPECT_EQ(platform::LogConsole::Instance().Unhandled().size(), 3U);
}

}  // namespace
}  // namespace corbelin

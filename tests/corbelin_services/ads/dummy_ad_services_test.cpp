/*
 * Checks the dummy ad services through the text they log, the fixed answers they give and the
 * callbacks they run. One recording log is shared by all calls in a test and is never cleared, so
 * each final comparison covers the whole test in call order. Adding, removing or moving a logging
 * call means changing the expected list to match.
 */
#include "corbelin_services/ads/dummy_ad_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/log_services.h"

namespace corbelin {
namespace {

TEST(DummyAdServicesTest, TheDummyNetworkIsAlwaysReadyAndEarnsTheRewardAtOnce) {
  auto log = std::make_shared<test_support::RecordingLogService>();
  DummyAdServiceIml ads(log);
  EXPECT_TRUE(ads.IsAdsInitialized());
  EXPECT_TRUE(ads.IsInterstitialAdReady("any"));
  EXPECT_TRUE(ads.IsRewardedAdReady(""));
  EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());
  EXPECT_EQ(ads.GetDataPrivacyConsent(AdNetwork::AdMob), ConsentStatus::Granted);

  // Both callbacks write to one list, so a single comparison shows that "completed" ran, that
  // "failed" did not, and that this happened before ShowRewardedAd returned.
  std::vector<std::string> order;
  ads.ShowRewardedAd("revive", [&] { order.push_back("completed"); }, [&] { order.push_back("failed"); });
  ASSERT_EQ(order, std::vector<std::string>{"completed"});
  EXPECT_EQ(log->Texts("log").back(), "Dummy show Reward ad at revive then do a callback");
  // A rewarded interstitial does not run its callback.
  ads.ShowRewardedInterstitialAd("p", [&] { order.push_back("interstitial reward"); });
  // Still the one "completed" entry from the rewarded ad above.
  EXPECT_EQ(order.size(), 1U);

  ads.ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  ads.HideBannedAd();
  ads.DestroyBannerAd();
  ads.ShowInterstitialAd("EndDIY");
  ads.ShowRewardedAd("x");
  ads.ShowRewardedInterstitialAd("y");
  ads.GrantDataPrivacyConsent();
  ads.RevokeDataPrivacyConsent();
  ads.GrantDataPrivacyConsent(AdNetwork::AdMob);
  ads.RevokeDataPrivacyConsent(AdNetwork::AppLovin);
  // The first two entries come from the shows with callbacks further up. The readiness and consent
  // queries at the top of the test add no line, since the list starts with the rewarded show. The
  // overloads without a callback log a shorter text, as "x" and "y" show.
  const std::vector<std::string> expected = {
      "Dummy show Reward ad at revive then do a callback",
      "Dummy show Rewarded Interstitial ad at p then do a callback",
      "Dummy show banner ad ay Bottom",
      "Dummy hide banner ad",
      "Dummy destroy banner ad",
      "Dummy show Interstitial ad at EndDIY",
      "Dummy show Reward ad at x",
      "Dummy show Rewarded Interstitial ad at y",
      "Dummy Grant consent",
      "Dummy Revoke consent",
      "Dummy Grant consent AdMob",
      "Dummy revoke consent AppLovin",
  };
  EXPECT_EQ(log->Texts("log"), expected);
}

TEST(DummyAdServicesTest, TheOtherDummiesLogOrStaySilent) {
  auto log = std::make_shared<test_support::RecordingLogService>();
  DummyAOAAdServiceIml appOpen(log);
  EXPECT_TRUE(appOpen.IsAOAReady());
  appOpen.ShowAOAAds();
  DummyCollapsibleBannerAdAdService collapsible(log);
  collapsible.ShowCollapsibleBannerAd(true, BannerAdsPosition::Top);
  collapsible.HideCollapsibleBannerAd();
  collapsible.DestroyCollapsibleBannerAd();
  DummyIBackFillService backFill;
  EXPECT_FALSE(backFill.IsInterstitialAdReady(""));
  backFill.ShowInterstitialAd("");
  backFill.LoadInterstitialAd("");
  // Four lines for the four app open and collapsible calls. IsAOAReady logs nothing, and the
  // backfill dummy is built without a log, so its three calls leave no trace here.
  EXPECT_EQ(log->Texts("log"), (std::vector<std::string>{"Dummy show app open ad", "Dummy show collapsible banner ad",
                                                         "Dummy hide collapsible banner ad",
                                                         "Dummy destroy collapsible banner ad"}));
}

}  // namespace
}  // namespace corbelin

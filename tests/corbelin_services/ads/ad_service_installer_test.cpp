/*
 * Runs AdServiceInstaller in a real container and checks which implementation ends up behind each
 * ad contract for different network settings. With no network enabled, one NoAdServices object
 * serves the contracts; enabling AppLovin or AdMob replaces it where that network has an
 * implementation. The fixture's Install puts the installer's prerequisites in place, runs it and
 * completes the project, after which tests resolve contracts and inspect them. Further tests cover
 * the rule defaults, the declared signals and how a show ends when no ad exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "corbelin_services/ads/ad_service_installer.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/no_ad_services.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "corbelin_services/ads/admob/admob_ad_service.h"
#include "corbelin_services/ads/admob/admob_wrapper.h"
#include "corbelin_services/ads/applovin/applovin_ad_revenue_tracker.h"
#include "corbelin_services/ads/applovin/applovin_ads_wrapper.h"
#include "corbelin_services/ads/consent/consent_information.h"
#include "corbelin_services/ads/preload_ad_service.h"
#include "corbelin_services/remote_config/firebase_remote_config_dummy_manager.h"
#include "corbelin_services/service_types.h"
#include "corbelin_services/support/ad_test_world.h"
#include "platform/di/di_container.h"
#include "platform/di/project_context.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/di/type_name.h"
#include "platform/engine.h"

namespace corbelin {
namespace {

// A backfill source bound before the ad installer runs.
class OtherBackFill : public IBackFillAdsService {
 public:
  // The tests recognise this source by dynamic_cast, so its answers only need to satisfy the
  // interface.
  bool IsInterstitialAdReady(const std::string&) override { return true; }
  void ShowInterstitialAd(const std::string&) override {}
  void LoadInterstitialAd(const std::string&) override {}
};

// Nothing is installed during construction: each test calls Install once with the setup it needs
// and then resolves through C().
class AdServiceInstallerTest : public ::testing::Test {
 protected:
  // `adSettings`: the advertising settings of a bound ThirdPartiesConfig;
  // null binds none.
  void Install(bool withOtherBackFill = false, const nlohmann::json& adSettings = nullptr) {
    RegisterServiceTypes();
    // Comes before the other bindings because the SignalBus is resolved further down to declare
    // signals on it.
    project_.Install<platform::SignalBusInstaller>();
    // The default nullptr becomes a JSON null, which skips this block. An object with both
    // networks set to false is a different case: a config is bound, but it enables nothing.
    if (!adSettings.is_null()) {
      C().Bind<ThirdPartiesConfig>().FromInstance(testing::MakeThirdParties(adSettings)).AsSingle();
      C().Bind<ILogService>().To<testing::RecordingLogService>().AsSingle();
      C().Bind<IAnalyticServices>().To<testing::RecordingAnalytics>().AsSingle();
      auto bus = C().Resolve<platform::SignalBus>();
      bus->DeclareSignal<AdRevenueSignal>();
    }
    project_.Container().Resolve<platform::SignalBus>()->DeclareSignal<RemoteConfigFetchedSucceededSignal>();
    project_.Container().Bind<RemoteConfigSetting>().AsSingle();
    project_.Container().Bind<IRemoteConfig>().To<FirebaseRemoteConfigDummyManager>().AsSingle();
    // Has to be bound before AdServiceInstaller runs, since the installer decides about its own
    // backfill by what is already there.
    if (withOtherBackFill) project_.Container().Bind<IBackFillAdsService>().To<OtherBackFill>().AsCached();
    project_.Install<AdServiceInstaller>();
    // Completes the installation and starts the bound services; the start-up calls counted in the
    // tests below have been made when this returns.
    project_.FinishInstall();
  }
  platform::DiContainer& C() { return project_.Container(); }

  // Declared before project_, so the engine exists before the container and is destroyed after it.
  platform::Engine engine_{std::make_shared<platform::ManualClock>()};
  platform::ProjectContext project_;
};

TEST_F(AdServiceInstallerTest, EveryAdContractIsOneDoNothingNetwork) {
  Install();
  NoAdServices* ads = C().Resolve<NoAdServices>().get();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(C().Resolve<NoAdServices>().get(), ads);
  // NoAdServices has several interface bases, whose pointers can differ in address for the same
  // object. Casting ads to the matching base first makes equality mean the same instance.
  EXPECT_EQ(C().Resolve<IAdServices>().get(), static_cast<IAdServices*>(ads));
  EXPECT_EQ(C().Resolve<IMRECAdService>().get(), static_cast<IMRECAdService*>(ads));
  EXPECT_EQ(C().Resolve<IAOAAdService>().get(), static_cast<IAOAAdService*>(ads));
  EXPECT_EQ(C().Resolve<IBackFillAdsService>().get(), static_cast<IBackFillAdsService*>(ads));
  EXPECT_EQ(C().Resolve<ICollapsibleBannerAd>().get(), static_cast<ICollapsibleBannerAd*>(ads));
  EXPECT_EQ(C().Resolve<IAdLoadService>().get(), static_cast<IAdLoadService*>(ads));
  // Consumers that take lists get exactly one of each.
  EXPECT_EQ(C().ResolveAll<IMRECAdService>().size(), 1U);
  EXPECT_EQ(C().ResolveAll<IAOAAdService>().size(), 1U);
  EXPECT_EQ(C().ResolveAll<IAdLoadService>().size(), 1U);
}

TEST_F(AdServiceInstallerTest, WithEveryNetworkOffNothingLoadsAndNoConsentIsAsked) {
  Install(false, {{"enableAppLovin", false}, {"enableAdMob", false}});
  EXPECT_NE(dynamic_cast<NoAdServices*>(C().Resolve<IAdServices>().get()), nullptr);
  // These bindings must be absent altogether, not merely idle, so no part of start-up can reach an
  // SDK or a consent prompt.
  EXPECT_FALSE(C().HasBinding<PreloadAdService>());
  EXPECT_FALSE(C().HasBinding<IConsentInformation>());
  EXPECT_FALSE(C().HasBinding<platform::sdk::MediationSdk>());
}

TEST_F(AdServiceInstallerTest, WithBothNetworksOnEachContractGetsItsNetworks) {
  using testing::Id;
  // The ids are split so that effects can be told apart: AppLovin gets rewarded and app-open ids,
  // while AdMob gets only an interstitial id.
  Install(false, {{"enableAppLovin", true},
                  {"enableAdMob", true},
                  {"mAppLovin", {{"mDefaultRewardedAdId", Id("max-r")}, {"mAOAAdId", Id("max-aoa")}}},
                  {"mAdMob", {{"mDefaultInterstitialAdId", Id("admob-i")}}}});
  auto max = C().Resolve<AppLovinAdsWrapper>();
  EXPECT_EQ(C().Resolve<IAdServices>().get(), static_cast<IAdServices*>(max.get()));
  const auto mrecs = C().ResolveAll<IMRECAdService>();
  ASSERT_EQ(mrecs.size(), 2U);
  // The list order is part of the contract: AppLovin comes first and AdMob second, here and in the
  // load services below.
  EXPECT_EQ(mrecs[0].get(), static_cast<IMRECAdService*>(max.get()));
  EXPECT_NE(dynamic_cast<AdMobWrapper*>(mrecs[1].get()), nullptr);
  EXPECT_EQ(C().ResolveAll<IAOAAdService>().size(), 2U);
  const auto loads = C().ResolveAll<IAdLoadService>();
  ASSERT_EQ(loads.size(), 2U);
  EXPECT_EQ(loads[0].get(), static_cast<IAdLoadService*>(max.get()));
  auto* backfill = dynamic_cast<AdMobAdService*>(C().Resolve<IBackFillAdsService>().get());
  ASSERT_NE(backfill, nullptr);
  // Casting back from each contract to AdMobAdService gives comparable pointers, which shows that
  // backfill, collapsible banner and loading share one object and therefore one ad state.
  EXPECT_EQ(dynamic_cast<AdMobAdService*>(C().Resolve<ICollapsibleBannerAd>().get()), backfill);
  EXPECT_EQ(dynamic_cast<AdMobAdService*>(loads[1].get()), backfill);
  EXPECT_NE(C().Resolve<ApplovinAdRevenueTracker>(), nullptr);
  EXPECT_NE(dynamic_cast<UmpConsentInformation*>(C().Resolve<IConsentInformation>().get()), nullptr);

  // Start-up: consent is asked, the networks start, the preloader's first
  // pass runs and the mediation network's ads load once it has started.
  auto mediation = C().Resolve<platform::sdk::MediationSdk>();
  auto mobileAds = C().Resolve<platform::sdk::MobileAdsSdk>();
  // A count of exactly 1 rules out a skipped start as well as a repeated one. No frame has been
  // stepped yet, so these calls belong to the installation itself.
  EXPECT_EQ(C().Resolve<platform::sdk::ConsentSdk>()->Calls().Count("Update"), 1);
  EXPECT_EQ(mediation->Calls().Count("InitializeSdk"), 1);
  EXPECT_EQ(mobileAds->Calls().Count("Initialize"), 1);
  EXPECT_EQ(mobileAds->Calls().Count("InterstitialAd.Load(admob-i)"), 1) << "the preloader's first pass";
  // Gives the networks frames in which to finish starting and deliver their loads before readiness
  // is checked.
  engine_.loop.StepFrames(3);
  EXPECT_TRUE(max->IsAdsInitialized());
  EXPECT_TRUE(max->IsRewardedAdReady(""));
  EXPECT_TRUE(backfill->IsInterstitialAdReady(""));
}

TEST_F(AdServiceInstallerTest, TheMobileAdsNetworkAloneServesAppOpenAndMrecButNotTheMainService) {
  Install(false, {{"enableAdMob", true}});
  // AdMob alone provides no main ad service, so IAdServices falls back to the do-nothing one while
  // app-open and backfill requests reach the network.
  EXPECT_NE(dynamic_cast<NoAdServices*>(C().Resolve<IAdServices>().get()), nullptr);
  // One entry means that NoAdServices isn't listed beside AdMobWrapper.
  ASSERT_EQ(C().ResolveAll<IAOAAdService>().size(), 1U);
  EXPECT_NE(dynamic_cast<AdMobWrapper*>(C().Resolve<IAOAAdService>().get()), nullptr);
  EXPECT_NE(dynamic_cast<AdMobAdService*>(C().Resolve<IBackFillAdsService>().get()), nullptr);
  EXPECT_FALSE(C().HasBinding<ApplovinAdRevenueTracker>());
}

TEST_F(AdServiceInstallerTest, AnExistingBackFillSourceIsKept) {
  Install(true);
  EXPECT_NE(dynamic_cast<OtherBackFill*>(C().Resolve<IBackFillAdsService>().get()), nullptr);
  EXPECT_EQ(C().ResolveAll<IBackFillAdsService>().size(), 1U);
  // Keeping the earlier source leaves ICollapsibleBannerAd without a binding, so code using it has
  // to allow for its absence.
  EXPECT_FALSE(C().HasBinding<ICollapsibleBannerAd>());
  EXPECT_NE(C().Resolve<IAdServices>(), nullptr);
}

TEST_F(AdServiceInstallerTest, AnExistingBackFillSourceIsKeptWithTheMobileAdsNetworkOn) {
  Install(true, {{"enableAdMob", true}});
  EXPECT_NE(dynamic_cast<OtherBackFill*>(C().Resolve<IBackFillAdsService>().get()), nullptr);
  // The network's own backfill must not be added next to the existing one: with two bindings, a
  // consumer that wants a single source would have no clear choice.
  EXPECT_EQ(C().ResolveAll<IBackFillAdsService>().size(), 1U);
  EXPECT_FALSE(C().HasBinding<ICollapsibleBannerAd>()) << "no AdMobAdService is bound";
}

TEST_F(AdServiceInstallerTest, TheAdRulesStartAtTheirDefaults) {
  Install();
  auto config = C().Resolve<AdServicesConfig>();
  // A second resolve gives the same object, so a rule changed at run time is seen by other holders
  // of the config.
  EXPECT_EQ(C().Resolve<AdServicesConfig>(), config);
  EXPECT_TRUE(config->EnableBannerAd);
  EXPECT_TRUE(config->EnableInterstitialAd);
  EXPECT_TRUE(config->EnableRewardedAd);
  EXPECT_TRUE(config->EnableAOAAd);
  EXPECT_TRUE(config->EnableMRECAd);
  EXPECT_FALSE(config->EnableCollapsibleBanner);
  EXPECT_FALSE(config->EnableCollapsibleBannerFallback);
  EXPECT_TRUE(config->ResetInterAdIntervalAfterRewardAd);
  EXPECT_EQ(config->IntervalLoadAds, 5);
  EXPECT_EQ(config->InterstitialAdInterval, 15);
  EXPECT_EQ(config->InterstitialAdStartLevel, 1);
  EXPECT_EQ(config->AOAStartSession, 2);
  EXPECT_EQ(config->MinPauseSecondToShowAoaAd, 0);
  EXPECT_EQ(config->DelayFirstInterstitialAdInterval, 0);
  EXPECT_EQ(config->DelayFirstInterNewSession, 0);
  EXPECT_EQ(config->CollapsibleBannerADInterval, 0);
  EXPECT_EQ(config->InterstitialAdActivePlacements, std::vector<std::string>{""});
}

// Subscribes to each signal of the list, fires it with a placement and
// records the placement each handler heard, keyed by type name.
template <class... Signals>
std::vector<std::string> FireEach(platform::SignalBus& bus, AdSignalList<Signals...>) {
  std::vector<std::string> heard;
  // The templated lambda is run once per type by the comma fold below, which goes from left to
  // right, so heard follows the order of the list.
  auto fireOne = [&]<class S>() {
    auto subscription = bus.Subscribe<S>([&](const S& s) { heard.push_back(platform::TypeName<S>() + ":" + s.Placement); });
    // A type in the list must be default-constructible and have a Placement that accepts text, or
    // this template won't compile.
    S signal;
    signal.Placement = "p";
    bus.Fire(signal);
  };
  (fireOne.template operator()<Signals>(), ...);
  return heard;
}

template <class... Signals>
std::set<std::string> NamesOf(AdSignalList<Signals...>) {
  // A set drops repeated names, so a type listed twice makes the result smaller than the list's
  // count.
  return {platform::TypeName<Signals>()...};
}

TEST_F(AdServiceInstallerTest, DeclaresEveryAdSignal) {
  Install();
  auto bus = C().Resolve<platform::SignalBus>();
  // Adding or removing a signal stops compilation here until the number is updated, together with
  // the two run-time counts below.
  static_assert(AdSignalTypes::kCount == 46);
  EXPECT_EQ(NamesOf(AdSignalTypes{}).size(), 46U) << "a signal is listed twice";

  const std::vector<std::string> heard = FireEach(*bus, AdSignalTypes{});
  ASSERT_EQ(heard.size(), 46U);
  // An entry is the type name, a colon and the placement, so its last two characters show that "p"
  // reached the handler.
  for (const std::string& line : heard) EXPECT_EQ(line.substr(line.size() - 2), ":p") << line;

  EXPECT_TRUE(bus->IsDeclared<AppStateChangeSignal>());
  // The signals the loading screen waits on, and a load failure's message.
  std::string message;
  auto s = bus->Subscribe<RewardedAdLoadFailedSignal>([&](const RewardedAdLoadFailedSignal& f) {
    message = f.Placement + "/" + f.Message;
  });
  // Uses the constructor with placement and message; the handler joins them, so swapped arguments
  // would give "no fill/Pause".
  bus->Fire(RewardedAdLoadFailedSignal("Pause", "no fill"));
  EXPECT_EQ(message, "Pause/no fill");
  EXPECT_TRUE(bus->IsDeclared<AppOpenFullScreenContentClosedSignal>());
  EXPECT_TRUE(bus->IsDeclared<AppOpenFullScreenContentFailedSignal>());
}

// Callers wait for a signal that ends a show. The do-nothing network has no ad to display, so it
// must report failure, or such a caller would wait forever.
TEST_F(AdServiceInstallerTest, AShowThroughTheContainerEndsForItsWaiter) {
  Install();
  auto bus = C().Resolve<platform::SignalBus>();
  bool interstitialFinished = false;
  bool appOpenOver = false;
  auto a = bus->Subscribe<InterstitialAdDisplayedFailedSignal>([&] { interstitialFinished = true; });
  auto b = bus->Subscribe<AppOpenFullScreenContentFailedSignal>([&] { appOpenOver = true; });
  C().Resolve<IAdServices>()->ShowInterstitialAd("");
  C().Resolve<IAOAAdService>()->ShowAOAAds();
  // No frame is stepped after the shows, so both failures have to be signalled before the show
  // calls return.
  EXPECT_TRUE(interstitialFinished);
  EXPECT_TRUE(appOpenOver);
}

}  // namespace
}  // namespace corbelin

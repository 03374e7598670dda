#pragma once
// The template's ad policy over scripted networks: the real screen flow (an
// event system, the screen manager and its signals), every ad signal
// declared and heard in order ("InterstitialAdCalledSignal(EndLevel)"), the
// player's ads, session and level records, and fakes of the main network,
// the backfill network, two MREC networks, two app-open networks and the
// collapsible banner that answer as a test scripts them and write what they
// are asked into one call list.
//
// Play(seconds) advances the frame loop, the wall clock and the wrapper's
// tick together, in frames of 1/8 s.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corbelin/screenflow/screen_flow_fixture.h"
#include "corbelin/utilities/application/application_signals.h"
#include "corbelin_services/ads/ad_signals.h"
#include "corbelin_services/ads/i_ad_services.h"
#include "corbelin_services/ads/i_aoa_ad_service.h"
#include "corbelin_services/ads/i_back_fill_ads_service.h"
#include "corbelin_services/ads/i_collapsible_banner_ad.h"
#include "corbelin_services/ads/i_mrec_ad_service.h"
#include "corbelin_services/configs/ad_services_config.h"
#include "corbelin_services/configs/third_parties_config.h"
#include "halvane/blueprints/halvane_level_blueprint.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "halvane/models/local_datas/halvane_ads_data.h"
#include "halvane/models/local_datas/halvane_game_session_data.h"
#include "halvane/models/local_datas/halvane_user_level_data.h"
#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/services/toast/toast_controller.h"
#include "halvane/ui/template_service_assets.h"
#include "platform/di/type_name.h"
#include "platform/glue/binding_sources.h"

namespace halvane::testing {

// One list of what the fake networks were asked, in order.
using CallList = std::vector<std::string>;

class FakeAdServices final : public corbelin::IAdServices {
 public:
  explicit FakeAdServices(CallList& calls) : calls_(calls) {}
  void ShowBannerAd(corbelin::BannerAdsPosition position, int width, int height) override {
    calls_.push_back(fmt::format("main.ShowBanner({}, {}x{})", static_cast<int>(position), width, height));
  }
  void HideBannedAd() override { calls_.push_back("main.HideBanner"); }
  void DestroyBannerAd() override { calls_.push_back("main.DestroyBanner"); }
  bool IsInterstitialAdReady(const std::string&) override { return interstitialReady; }
  void ShowInterstitialAd(const std::string& place) override { calls_.push_back("main.ShowInterstitial(" + place + ")"); }
  bool IsRewardedAdReady(const std::string& place) override {
    return rewardedReady || rewardedReadyAt.contains(place);
  }
  void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
    calls_.push_back("main.ShowRewarded(" + place + ")");
    completed = std::move(onCompleted);
    failed = std::move(onFailed);
  }
  bool IsAdsInitialized() override { return initialized; }

  bool interstitialReady = true;
  bool rewardedReady = true;
  // Placements with a rewarded ad while rewardedReady is off.
  std::set<std::string> rewardedReadyAt;
  bool initialized = true;
  // The callbacks of the last rewarded show.
  std::function<void()> completed;
  std::function<void()> failed;

 private:
  CallList& calls_;
};

class FakeBackFill final : public corbelin::IBackFillAdsService {
 public:
  explicit FakeBackFill(CallList& calls) : calls_(calls) {}
  bool IsInterstitialAdReady(const std::string&) override { return ready; }
  void ShowInterstitialAd(const std::string& place) override {
    calls_.push_back("backfill.ShowInterstitial(" + place + ")");
  }
  void LoadInterstitialAd(const std::string& place) override { calls_.push_back("backfill.Load(" + place + ")"); }
  bool ready = false;

 private:
  CallList& calls_;
};

class FakeMrec final : public corbelin::IMRECAdService {
 public:
  FakeMrec(CallList& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  void ShowMREC(corbelin::AdViewPosition position) override { Note("ShowMREC", position); }
  void HideMREC(corbelin::AdViewPosition position) override { Note("HideMREC", position); }
  void StopMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void StartMRECAutoRefresh(corbelin::AdViewPosition) override {}
  void LoadMREC(corbelin::AdViewPosition) override {}
  bool IsMRECReady(corbelin::AdViewPosition) override { return ready; }
  void HideAllMREC() override { calls_.push_back(name_ + ".HideAllMREC"); }
  bool ready = false;

 private:
  void Note(const char* what, corbelin::AdViewPosition position) {
    calls_.push_back(fmt::format("{}.{}({})", name_, what, static_cast<int>(position)));
  }
  CallList& calls_;
  std::string name_;
};

class FakeAoa final : public corbelin::IAOAAdService {
 public:
  FakeAoa(CallList& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  bool IsAOAReady() override { return ready; }
  void ShowAOAAds() override { calls_.push_back(name_ + ".ShowAOA"); }
  bool ready = false;

 private:
  CallList& calls_;
  std::string name_;
};

class FakeCollapsible final : public corbelin::ICollapsibleBannerAd {
 public:
  explicit FakeCollapsible(CallList& calls) : calls_(calls) {}
  void ShowCollapsibleBannerAd(bool useNewGuid, corbelin::BannerAdsPosition position) override {
    calls_.push_back(fmt::format("collapsible.Show({}, {})", useNewGuid ? "fresh" : "same", static_cast<int>(position)));
  }
  void HideCollapsibleBannerAd() override { calls_.push_back("collapsible.Hide"); }
  void DestroyCollapsibleBannerAd() override { calls_.push_back("collapsible.Destroy"); }

 private:
  CallList& calls_;
};

class AdPolicyTest : public corbelin::testing::ScreenFlowTest {
 protected:
  // A frame of an exact binary fraction, so that sums of frames are exact.
  static constexpr double kStep = 0.125;

  AdPolicyTest() {
    DeclareAndHear(corbelin::AdSignalTypes{});
    if (!bus->IsDeclared<corbelin::ApplicationPauseSignal>()) bus->DeclareSignal<corbelin::ApplicationPauseSignal>();
    RegisterTemplateServiceAssets(engine.assets);
    config->InterstitialAdActivePlacements = {std::string()};
    levels = std::make_shared<HalvaneLevelDataController>(std::make_shared<HalvaneLevelBlueprint>(), levelRecord,
                                                          nullptr, bus, nullptr, log);
    sessions = std::make_shared<HalvaneGameSessionDataController>(sessionRecord, bus);
    adsCounter = std::make_shared<HalvaneAdsController>(adsRecord);
    sessionRecord->OpenTime = 1;
  }
  ~AdPolicyTest() override {
    if (wrapper) wrapper->Dispose();
  }

  // The wrapper over the fakes, initialised; `Wrapper` is the class to make
  // (the creative build's for some tests).
  template <class Wrapper = HalvaneAdServiceWrapper>
  std::shared_ptr<Wrapper> Start() {
    toast = platform::ComponentOnNewTemplateInstance{ToastController::kTemplateKey}.Create<ToastController>(
        project.Container());
    auto made = std::make_shared<Wrapper>(
        log, config, bus, network, std::vector<std::shared_ptr<corbelin::IMRECAdService>>{mrecA, mrecB}, adsCounter, sessions,
        std::vector<std::shared_ptr<corbelin::IAOAAdService>>{aoaA, aoaB}, backFill, toast, levels, thirdParties,
        project.Container().Resolve<corbelin::IScreenManager>(), collapsible);
    made->Initialize();
    wrapper = made;
    return made;
  }

  // `seconds` of play: frames of kStep real seconds, the wall clock moving
  // with them and the wrapper ticking after each.
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) {
      clock().Advance(std::chrono::duration<double>(kStep));
      engine.loop.Step(kStep);
      if (wrapper) wrapper->Tick();
    }
  }

  // The app goes to the background for `seconds` and comes back.
  void Background(double seconds) {
    bus->Fire(corbelin::ApplicationPauseSignal{true});
    clock().Advance(std::chrono::duration<double>(seconds));
    bus->Fire(corbelin::ApplicationPauseSignal{false});
  }

  platform::ManualClock& clock() { return static_cast<platform::ManualClock&>(engine.loop.WallClock()); }

  // The ad signals heard since the last call, and forgets them.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
  CallList TakeCalls() { return std::exchange(calls, {}); }

  void SetThirdParties(const nlohmann::json& adSettings) {
    from_json(nlohmann::json{{"mAdvertisingSettings", adSettings}}, *thirdParties);
  }

  CallList calls;
  std::vector<std::string> heard;
  std::shared_ptr<corbelin::AdServicesConfig> config =
      std::make_shared<corbelin::AdServicesConfig>(nullptr, nullptr, nullptr);
  std::shared_ptr<corbelin::ThirdPartiesConfig> thirdParties = std::make_shared<corbelin::ThirdPartiesConfig>();
  std::shared_ptr<FakeAdServices> network = std::make_shared<FakeAdServices>(calls);
  std::shared_ptr<FakeBackFill> backFill = std::make_shared<FakeBackFill>(calls);
  std::shared_ptr<FakeMrec> mrecA = std::make_shared<FakeMrec>(calls, "mrecA");
  std::shared_ptr<FakeMrec> mrecB = std::make_shared<FakeMrec>(calls, "mrecB");
  std::shared_ptr<FakeAoa> aoaA = std::make_shared<FakeAoa>(calls, "aoaA");
  std::shared_ptr<FakeAoa> aoaB = std::make_shared<FakeAoa>(calls, "aoaB");
  std::shared_ptr<FakeCollapsible> collapsible = std::make_shared<FakeCollapsible>(calls);
  std::shared_ptr<HalvaneUserLevelData> levelRecord = std::make_shared<HalvaneUserLevelData>();
  std::shared_ptr<HalvaneGameSessionData> sessionRecord = std::make_shared<HalvaneGameSessionData>();
  std::shared_ptr<HalvaneAdsData> adsRecord = std::make_shared<HalvaneAdsData>();
  std::shared_ptr<HalvaneLevelDataController> levels;
  std::shared_ptr<HalvaneGameSessionDataController> sessions;
  std::shared_ptr<HalvaneAdsController> adsCounter;
  std::shared_ptr<ToastController> toast;
  std::shared_ptr<HalvaneAdServiceWrapper> wrapper;

 private:
  template <class... Signals>
  void DeclareAndHear(corbelin::AdSignalList<Signals...>) {
    (DeclareOnce<Signals>(), ...);
    (hearing_.push_back(bus->Subscribe<Signals>([this](const Signals& s) {
       heard.push_back(platform::TypeName<Signals>() + "(" + s.Placement + ")");
     })),
     ...);
  }
  template <class Signal>
  void DeclareOnce() {
    if (!bus->IsDeclared<Signal>()) bus->DeclareSignal<Signal>();
  }

  std::vector<platform::SignalSubscription> hearing_;
};

}  // namespace halvane::testing

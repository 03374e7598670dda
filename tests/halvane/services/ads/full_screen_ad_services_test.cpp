// Input and audio around full-screen ads, and the template's small feedback
// services: sound, vibration, toast and store rating.

#include <gmock/gmock.h>

#include "corbelin/models/sound_setting.h"
#include "corbelin/utilities/errors.h"
#include "corbelin_services/ads/ad_signals.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/models/local_datas/halvane_user_setting_data.h"
#include "halvane/services/ads/app_tracking_services.h"
#include "halvane/services/ads/halvane_handle_sound_when_open_ads_services.h"
#include "halvane/services/ads/lock_input_service.h"
#include "halvane/services/halvane_sound_services.h"
#include "halvane/services/store_rating/dummy_store_rating_service.h"
#include "halvane/services/store_rating/halvane_store_rating_handler.h"
#include "halvane/services/vibration/halvane_vibration_service.h"
#include "halvane/signals/level_signals.h"
#include "halvane/support/ad_policy_world.h"
#include "platform/core/application.h"
#include "platform/sdk/haptics_sdk.h"
#include "platform/sdk/store_page.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::AdPolicyTest;

// Whether everything is paused, and every sound asked for.
class PausingAudio final : public corbelin::testing::RecordingAudioService {
 public:
  // Pausing is kept as one flag, not a count, so a test sees the outcome of the last pause or
  // resume call and not how many there were.
  void PauseEverything() override { paused = true; }
  void ResumeEverything() override { paused = false; }
  void StopSound(const std::string& name) override { stopped.push_back(name); }
  // The star keeps a stop of everything apart from a stop by name, so a check for one key fails if
  // the whole mixer was stopped.
  void StopAllSound() override { stopped.push_back("*"); }
  void PlayPlayList(const std::string& name, bool random, float volume, float fade, bool persist) override {
    // All five arguments go into one line, with fmt writing a bool as a word and 1.0F as 1, so one
    // string comparison covers the whole call.
    playlists.push_back(fmt::format("{} {} {} {} {}", name, random, volume, fade, persist));
  }
  bool paused = false;
  std::vector<std::string> stopped;
  std::vector<std::string> playlists;
};

// Puts the sound pauser and the input lock on the same bus, so one fired signal reaches both and a
// test can compare how each reacts. They keep separate holds: some ads pause audio without locking
// input.
class AroundAdsTest : public AdPolicyTest {
 protected:
  AroundAdsTest() {
    // The level signal is declared before either service is built, as a later test fires it on
    // this bus.
    bus->DeclareSignal<LevelStartedSignal>();
    // Member initialisers run before the constructor body, so the recording audio already exists
    // when it is handed over here.
    pauser = std::make_shared<HalvaneHandleSoundWhenOpenAdsServices>(sound, bus);
    lock = std::make_shared<LockInputService>(bus, events);
    lock->Initialize();
  }
  // Read from the event system the lock acts on, not from the lock, so it shows what the player
  // would feel.
  bool InputOn() const { return events->Enabled(); }

  std::shared_ptr<PausingAudio> sound = std::make_shared<PausingAudio>();
  std::shared_ptr<HalvaneHandleSoundWhenOpenAdsServices> pauser;
  std::shared_ptr<LockInputService> lock;
};

// Each instantiation is a plain function with the same signature, which lets the table below hold
// different signal types in one column of function pointers.
template <class Signal>
void Fire(platform::SignalBus& bus) {
  bus.Fire(Signal("Place"));
}

TEST_F(AroundAdsTest, InputAndAudioAreOffFromTheCallToTheCloseOrFailure) {
  using namespace corbelin;
  // One row is one ad from its call to its end. A null display stands for an ad that fails before
  // it is ever on screen.
  struct Path {
    const char* name;
    void (*call)(platform::SignalBus&);
    void (*display)(platform::SignalBus&);
    void (*end)(platform::SignalBus&);
  };
  const Path paths[] = {
      {"interstitial closed", &Fire<InterstitialAdCalledSignal>, &Fire<InterstitialAdDisplayedSignal>,
       &Fire<InterstitialAdClosedSignal>},
      {"interstitial failed", &Fire<InterstitialAdCalledSignal>, nullptr, &Fire<InterstitialAdDisplayedFailedSignal>},
      {"rewarded closed", &Fire<RewardedAdCalledSignal>, &Fire<RewardedAdDisplayedSignal>,
       &Fire<RewardedAdClosedSignal>},
      {"rewarded failed", &Fire<RewardedAdCalledSignal>, nullptr, &Fire<RewardedAdShowFailedSignal>},
  };
  // The four paths share one bus and one pair of services, so a hold left over from one row would
  // also spoil the final checks of the next.
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    path.call(*bus);
    // Checked before any display signal: the call alone must lock and pause, or the player could
    // still tap while the ad is coming up.
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(sound->paused);
    if (path.display) path.display(*bus);
    // The display must neither release the hold nor be needed for it. For the failing rows this
    // repeats the check with nothing fired in between.
    EXPECT_FALSE(InputOn());
    EXPECT_TRUE(sound->paused);
    path.end(*bus);
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(sound->paused);
  }
}

TEST_F(AroundAdsTest, AnAppOpenAdPausesAudioButLeavesInputOn) {
  bus->Fire(corbelin::AppOpenFullScreenContentOpenedSignal(""));
  EXPECT_TRUE(sound->paused);
  EXPECT_TRUE(InputOn());
  bus->Fire(corbelin::AppOpenFullScreenContentClosedSignal(""));
  EXPECT_FALSE(sound->paused);
}

TEST_F(AroundAdsTest, OverlappingAdsGiveInputAndAudioBackOnlyWhenTheLastHasEnded) {
  // Three ads overlap here. Audio is held by all three, input by the interstitial and the rewarded
  // ad only, so input comes back one close earlier than audio.
  bus->Fire(corbelin::InterstitialAdCalledSignal("Inter"));
  bus->Fire(corbelin::RewardedAdCalledSignal("Reward"));
  bus->Fire(corbelin::AppOpenFullScreenContentOpenedSignal(""));
  bus->Fire(corbelin::InterstitialAdClosedSignal("Inter"));
  EXPECT_FALSE(InputOn()) << "the rewarded ad is still up";
  EXPECT_TRUE(sound->paused);
  bus->Fire(corbelin::RewardedAdClosedSignal("Reward"));
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(sound->paused) << "the app-open ad is still up";
  bus->Fire(corbelin::AppOpenFullScreenContentClosedSignal(""));
  EXPECT_FALSE(sound->paused);
  // A close that ends nothing held changes nothing.
  bus->Fire(corbelin::RewardedAdCalledSignal("Again"));
  // Only a rewarded ad is up at this point. A bare counter would drop from 1 to 0 on this
  // interstitial close and release everything, so a close has to be matched to its own kind of ad.
  bus->Fire(corbelin::InterstitialAdClosedSignal("Stray"));
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(sound->paused);
}

TEST_F(AroundAdsTest, ALevelStartBringsAudioBackWhateverAnAdLeftPaused) {
  // Neither this ad nor the next one is ever closed in the test, so nothing but the level start
  // can bring the audio back.
  bus->Fire(corbelin::RewardInterstitialAdCalledSignal("Bonus"));
  bus->Fire(corbelin::InterstitialAdDisplayedSignal("Inter"));
  EXPECT_TRUE(sound->paused);
  EXPECT_TRUE(InputOn()) << "rewarded interstitials and displays alone do not lock input";
  bus->Fire(LevelStartedSignal(4));
  EXPECT_FALSE(sound->paused);
  // And the holds are forgotten: the next ad pauses and resumes normally.
  bus->Fire(corbelin::RewardedAdCalledSignal("Reward"));
  bus->Fire(corbelin::RewardedAdClosedSignal("Reward"));
  // Had the level start merely resumed the audio and kept the two old holds, this close would
  // leave them standing and the sound paused.
  EXPECT_FALSE(sound->paused);
}

TEST_F(AroundAdsTest, AppTrackingCompletesAtOnceAfterItsDelay) {
  AppTrackingServices tracking;
  EXPECT_TRUE(tracking.AutoRequestTracking);
  EXPECT_EQ(tracking.DelayRequestTrackingMillisecond, 100);
  tracking.Initialize();
  EXPECT_EQ(tracking.RequestCount(), 0) << "it waits its delay first";
  // A quarter of a second outlasts the 100 millisecond delay, so the request has been made by the
  // time this returns.
  Play(0.25);
  EXPECT_EQ(tracking.RequestCount(), 1);
  EXPECT_TRUE(tracking.IsRequestTrackingComplete());
}

// [SECTION] Sound

TEST(HalvaneSoundServicesTest, NamedSoundsPlayOnceAndStopSoundStopsOnlyItsKey) {
  auto audio = std::make_shared<PausingAudio>();
  HalvaneSoundServices sounds(audio);
  sounds.PlaySoundWin();
  sounds.PlaySoundLose();
  sounds.PlaySoundClick();
  sounds.PlaySound("coin");
  // ElementsAre checks order and length too, so each call played exactly one sound.
  EXPECT_THAT(audio->sounds, ElementsAre("victory", "lose", "click_button", "coin"));
  sounds.StopSound("coin");
  EXPECT_THAT(audio->stopped, ElementsAre("coin"));
  // Four sound effects have been played and still no playlist is current: PlayMusic is what sets
  // it.
  EXPECT_EQ(sounds.CurrentPlayList(), "");
  sounds.PlayMusic("home");
  EXPECT_EQ(sounds.CurrentPlayList(), "home");
  // The caller gave just the name. The service filled in no shuffle, volume 1, fade 1 and no
  // persistence.
  EXPECT_THAT(audio->playlists, ElementsAre("home false 1 1 false"));
}

// [SECTION] Vibration

class VibrationTest : public ::testing::Test {
 protected:
  // The haptics layer is one instance for the whole process, so its recorded calls are cleared on
  // both sides of each test.
  VibrationTest() { platform::sdk::HapticsSdk::Instance().ResetForTests(); }
  ~VibrationTest() override { platform::sdk::HapticsSdk::Instance().ResetForTests(); }
  static std::vector<std::string> Played() { return platform::sdk::HapticsSdk::Instance().Calls().Lines(); }

  // Shared with the controller inside the service, so a test can flip the switch after
  // construction. It must stay declared above the service, whose initialiser uses it.
  std::shared_ptr<HalvaneUserSettingData> settings = std::make_shared<HalvaneUserSettingData>();
  HalvaneVibrationService vibration{
      std::make_shared<HalvaneSettingDataController>(settings, std::make_shared<corbelin::SoundSetting>())};
};

TEST_F(VibrationTest, WithVibrationOnEveryPatternReachesTheHapticsLayer) {
  vibration.PlayPresetType(VibrationPresetType::LightImpact);
  vibration.PlayPresetType(VibrationPresetType::None);
  vibration.PlayEmphasis(0.5F, 0.25F);
  vibration.PlayConstant(0.5F, 0.25F, 1.5F);
  // Presets reach the layer as their enum numbers, so LightImpact arrives as 4 and None as -1.
  // None is passed on like the others, not swallowed.
  EXPECT_THAT(Played(), ElementsAre("PlayPreset(4)", "PlayPreset(-1)", "PlayEmphasis(0.5, 0.25)",
                                    "PlayConstant(0.5, 0.25, 1.5)"));
  // 9 is not a listed preset, and with vibration on it is rejected by an exception before it
  // reaches the haptics layer.
  EXPECT_THROW(vibration.PlayPresetType(static_cast<VibrationPresetType>(9)), corbelin::ArgumentOutOfRangeError);
}

TEST_F(VibrationTest, SwitchedOffNothingPlaysAndNothingIsChecked) {
  settings->IsVibrationEnable = false;
  // 42 is no preset either, but the switch is looked at before the value, so a player with
  // vibration off never meets the exception.
  EXPECT_NO_THROW(vibration.PlayPresetType(static_cast<VibrationPresetType>(42)));
  vibration.PlayPresetType(VibrationPresetType::Success);
  vibration.PlayEmphasis(1, 1);
  vibration.PlayConstant(1, 1, 1);
  EXPECT_THAT(Played(), IsEmpty());
  settings->IsVibrationEnable = true;
  vibration.PlayPresetType(VibrationPresetType::Success);
  EXPECT_THAT(Played(), ElementsAre("PlayPreset(1)")) << "the switch is read on every call";
}

// [SECTION] Toast

TEST_F(AdPolicyTest, ANewToastReplacesTheShowingOneAndHidesOneSecondAfterIt) {
  Start();
  // Both toasts use this one object, which is moved between anchors instead of being created anew.
  platform::GameObject& shown = *toast->toastObj.Get();
  toast->ShowToast("first", 0, 0, ToastPosition::Top);
  EXPECT_EQ(shown.GetTransform().Parent(), &toast->topObj.Get()->GetTransform());
  // The first toast is now halfway through its one second on screen.
  Play(0.5);
  toast->ShowToast("second", 10, 20, static_cast<ToastPosition>(7));
  EXPECT_EQ(toast->txtToast.Get()->GetText(), "second");
  EXPECT_EQ(shown.GetTransform().Parent(), &toast->bottomObj.Get()->GetTransform())
      << "a position outside the list uses the bottom anchor";
  EXPECT_FLOAT_EQ(shown.GetTransform().LocalPosition().x, 10.0F);
  EXPECT_FLOAT_EQ(shown.GetTransform().LocalPosition().y, 20.0F);
  // This is 1.25 seconds after the first toast but 0.75 after the second. A timer left over from
  // the first would have hidden the object at one second.
  Play(0.75);
  EXPECT_TRUE(shown.ActiveSelf()) << "the first toast's rise was ended";
  EXPECT_GT(shown.GetTransform().LocalPosition().y, 20.0F);
  // Now 1.25 seconds after the second toast, past its own one second.
  Play(0.5);
  EXPECT_FALSE(shown.ActiveSelf());
  // The rise ends at a fixed height and not at the start height plus the rise: it began at 20 here
  // and still stops at kRiseHeight.
  EXPECT_FLOAT_EQ(shown.GetTransform().LocalPosition().y, ToastController::kRiseHeight);
  EXPECT_EQ(toast->GetParentObj(ToastPosition::Center), toast->centerObj.Get());
}

// [SECTION] Store rating

TEST(StoreRatingTest, TheMarkIsKeptAcrossRunsAndTheRatingOpensTheStorePage) {
  // The folder outlives both preference stores below, which is how the second one can find what
  // the first one wrote.
  platform::TempDir folder;
  auto log = std::make_shared<corbelin::testing::RecordingLogService>();
  // The store page and the application are process-wide, so they are set up here and reset at the
  // end for the tests that follow.
  platform::sdk::StorePage::Instance().ResetForTests();
  platform::Application::Instance().SetIdentifier("com.example.cat");
  {
    // The inner scope destroys the handler and its store, standing in for the end of a run.
    auto prefs = std::make_shared<platform::PreferenceStore>(folder.Path());
    HalvaneStoreRatingHandler handler(std::make_shared<DummyStoreRatingService>(log), prefs);
    EXPECT_FALSE(handler.IsRating());
    handler.SetRating(false);
    EXPECT_FALSE(handler.IsRating());
    handler.SetRating(true);
    handler.SetRating(false);
    EXPECT_TRUE(handler.IsRating()) << "false never removes the mark";
    // Key and text are the saved format. Changing either would make marks already on players'
    // devices unreadable.
    EXPECT_EQ(prefs->GetString("LD_StoreRating"), "TRUE");
    handler.LaunchStoreRating();
  }
  EXPECT_THAT(log->Texts("color"), ElementsAre("Launch Rating"));
  EXPECT_EQ(platform::sdk::StorePage::Instance().OpenCount(), 1);
  // The page address is derived from the application identifier, which is why it was set before
  // launching.
  EXPECT_EQ(platform::sdk::StorePage::Instance().LastOpened(), platform::sdk::StorePage::AddressOf("com.example.cat"));
  auto again = std::make_shared<platform::PreferenceStore>(folder.Path());
  // A new store over the same folder plays the next run, so a true answer can only come from what
  // was saved.
  EXPECT_TRUE(HalvaneStoreRatingHandler(std::make_shared<DummyStoreRatingService>(log), again).IsRating());
  platform::sdk::StorePage::Instance().ResetForTests();
  platform::Application::Instance().ResetForTests();
}

}  // namespace
}  // namespace halvane

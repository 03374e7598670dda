/*
 * Checks the settings, ads, common and session controllers. The first two tests build their
 * controllers directly on fresh records. The session test instead runs three starts over one
 * directory and one manual clock, so what a start saves is what the next one loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_common_controller.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/support/template_world.h"
#include "platform/di/di_container.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

TEST(SettingDataControllerTest, ValuesAreClampedAndTogglesGoToTheEnds) {
  auto sound = std::make_shared<corbelin::SoundSetting>();
  HalvaneSettingDataController settings(std::make_shared<HalvaneUserSettingData>(), sound);
  struct Case {
    float given;
    float stored;
  };
  // NaN compares false with both bounds, so a plain std::clamp would let it through; it has to end
  // up as 0 here.
  for (const Case& c : std::vector<Case>{{1.7F, 1.0F}, {-0.2F, 0.0F}, {0.4F, 0.4F},
                                          {std::numeric_limits<float>::quiet_NaN(), 0.0F}}) {
    SCOPED_TRACE(c.given);
    settings.SetSoundValue(c.given);
    settings.SetMusicValue(c.given);
    EXPECT_FLOAT_EQ(settings.SoundValue(), c.stored);
    // Read from the shared SoundSetting and not from the controller, which shows that the setter
    // writes to the object passed in.
    EXPECT_FLOAT_EQ(sound->MusicValue.Value(), c.stored);
  }
  settings.SetSoundValue(0.4F);
  EXPECT_TRUE(settings.IsSoundOn());
  // The toggle does not remember the earlier level: 0.4 goes to 0 and then to 1, not back to 0.4.
  settings.SetSoundOnOff();
  EXPECT_FLOAT_EQ(settings.SoundValue(), 0.0F);
  settings.SetSoundOnOff();
  EXPECT_FLOAT_EQ(settings.SoundValue(), 1.0F);
  settings.SetMusicValue(0.0F);
  EXPECT_FALSE(settings.IsMusicOn());
  settings.SetMusicOnOff();
  EXPECT_TRUE(settings.IsMusicOn());

  EXPECT_TRUE(settings.IsVibrationOn());
  EXPECT_TRUE(settings.IsFlashLightOn());
  settings.SetVibrationOnOff();
  settings.SetFlashLightOnOff();
  EXPECT_FALSE(settings.IsVibrationOn());
  EXPECT_FALSE(settings.IsFlashLightOn());
}

TEST(AdsAndCommonControllerTest, CountersAndTheFirstTimeFlag) {
  HalvaneAdsController ads(std::make_shared<HalvaneAdsData>());
  ads.UpdateWatchedInterstitialAds();
  ads.UpdateWatchedInterstitialAds();
  ads.UpdateWatchedRewardedAds();
  EXPECT_EQ(ads.WatchInterstitialAds(), 2);
  EXPECT_EQ(ads.WatchRewardedAds(), 1);
  EXPECT_EQ(ads.WatchedAdsCount(), 3);

  HalvaneCommonController common(std::make_shared<HalvaneCommonData>());
  EXPECT_TRUE(common.IsFirstTimeOpenGame());
  common.ChangeGameIsAlreadyOpened();
  EXPECT_FALSE(common.IsFirstTimeOpenGame());
}

TEST(GameSessionDataControllerTest, EachStartCountsOnceAndTheInstallDateIsKept) {
  auto clock = std::make_shared<platform::ManualClock>();
  clock->SetLocalOffset(std::chrono::minutes(60));
  platform::Engine engine(clock);
  platform::TempDir dir("halvane-session");
  std::optional<platform::DateTime> installed;
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE(start);
    // A new world for each pass, over the same directory, so the count can only grow through what
    // SaveAll wrote in the pass before.
    testing::TemplateWorld world(dir.Path());
    auto session = world.Resolve<HalvaneGameSessionDataController>();
    // The count is still 0 after the install is finished, so it is the load that restores it and
    // adds this start.
    world.container->FinishInstall();
    EXPECT_EQ(session->OpenTime(), 0);  // nothing loaded yet in this start
    platform::Task<> loading = world.Resolve<UserDataManager>()->LoadUserData();
    loading.Result();
    EXPECT_EQ(session->OpenTime(), start);
    // The first pass fixes the date. Later passes compare with it although the clock has moved on,
    // by 30 hours in the second and 60 in the third.
    if (!installed) {
      installed = session->FirstInstallDate();
      EXPECT_EQ(installed->Kind(), platform::DateTimeKind::Local);
      EXPECT_EQ(installed->Offset(), std::chrono::minutes(60));
    }
    EXPECT_EQ(session->FirstInstallDate(), *installed);
    world.SaveAll();
    clock->Advance(std::chrono::hours(30));
  }
}

}  // namespace
}  // namespace halvane

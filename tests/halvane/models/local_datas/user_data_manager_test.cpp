/*
 * Checks how a start loads the saved records into the controllers. A test builds a TemplateWorld
 * over a directory, starts it, changes values through controllers or records, and saves; a second
 * world over the same directory then plays the next start. The load fills the record instances the
 * controllers already hold and then fires UserDataLoadedSignal, so several tests read the values
 * from inside a subscriber to that signal.
 */
#include "halvane/models/local_datas/user_data_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "corbelin/models/sound_setting.h"
#include "corbelin/utilities/user_data/base_handle_user_data_services.h"
#include "halvane/models/controllers/halvane_ads_controller.h"
#include "halvane/models/controllers/halvane_common_controller.h"
#include "halvane/models/controllers/halvane_game_session_data_controller.h"
#include "halvane/models/controllers/halvane_setting_data_controller.h"
#include "halvane/support/template_world.h"
#include "platform/di/di_errors.h"
#include "platform/engine.h"
#include "platform/loop/clock.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

using testing::TemplateWorld;

// The directory outlives the worlds built inside a test, which is what lets a second world act as
// a restart. The engine is declared first and so is destroyed last.
class UserDataManagerTest : public ::testing::Test {
 protected:
  platform::Engine engine_;
  platform::TempDir dir_{"halvane-data"};
};

// What the controllers hold after a start, read through their own records.
struct Snapshot {
  int currentLevel;
  // -1 stands for no Coin entry, which keeps it apart from a stored balance of 0.
  int coins;
  bool vibration;
  int interstitials;
  bool firstTime;
  int openTime;
  float soundValue;
};

// Collects the values at the moment of the call. Called from a subscriber it shows the state
// during the signal, called after Start the state once the other subscribers have run.
Snapshot Read(TemplateWorld& world) {
  return {world.Levels()->Record()->CurrentLevel,
          world.Inventory()->Record()->IDToCurrencyData.contains("Coin")
              ? world.Inventory()->Record()->IDToCurrencyData.at("Coin")->Value
              : -1,
          world.Resolve<HalvaneSettingDataController>()->IsVibrationOn(),
          world.Resolve<HalvaneAdsController>()->WatchInterstitialAds(),
          world.Resolve<HalvaneCommonController>()->IsFirstTimeOpenGame(),
          world.Resolve<HalvaneGameSessionDataController>()->OpenTime(),
          world.Resolve<HalvaneSettingDataController>()->SoundValue()};
}

TEST_F(UserDataManagerTest, FreshInstallGivesFirstRunValuesToTheControllersOwnInstances) {
  TemplateWorld world(dir_.Path());
  // Taken before the load: the instances the controllers were built with.
  auto inventoryBefore = world.Inventory()->Record();
  auto levelsBefore = world.Levels()->Record();
  world.Start();

  // Comparing shared pointers compares addresses, so this holds only if the load filled the
  // existing record. A replaced record would leave anyone holding the first one with stale values.
  EXPECT_EQ(world.Inventory()->Record(), inventoryBefore);
  EXPECT_EQ(world.Levels()->Record(), levelsBefore);
  const Snapshot s = Read(world);
  EXPECT_EQ(s.currentLevel, 1);
  EXPECT_EQ(s.coins, -1);  // no balance until first used
  EXPECT_TRUE(s.vibration);
  EXPECT_EQ(s.interstitials, 0);
  EXPECT_TRUE(s.firstTime);
  // The first start is already counted once Start returns.
  EXPECT_EQ(s.openTime, 1);
  EXPECT_EQ(levelsBefore->UnlockedFeature, UnlockType::Default);
  EXPECT_TRUE(inventoryBefore->IDToItemData.empty());

  // The store's cache holds the very instances, so a save writes them.
  auto store = std::dynamic_pointer_cast<corbelin::BaseHandleUserDataServices>(world.Store());
  for (const auto& [key, record] : std::vector<std::pair<std::string, std::shared_ptr<corbelin::ILocalData>>>{
           {"LD-HalvaneInventoryData", inventoryBefore}, {"LD-HalvaneUserLevelData", levelsBefore}}) {
    EXPECT_EQ(store->Cached(key), record) << key;
  }
}

// The session record exists before the load and has a date from that moment. On a fresh install
// the load must set the date anew, two hours later here.
TEST(UserDataManagerClockTest, AFreshInstallDateIsTheTimeOfTheLoadNotOfTheBoundInstance) {
  auto clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine(clock);
  platform::TempDir dir("halvane-first-run");
  TemplateWorld world(dir.Path());  // the bound instances are made now
  const platform::DateTime built = world.Resolve<HalvaneGameSessionDataController>()->FirstInstallDate();
  clock->Advance(std::chrono::hours(2));
  std::optional<platform::DateTime> seen;
  // The date is captured during the signal, so it must already be right when subscribers run and
  // not only after Start.
  auto subscription = world.Bus()->Subscribe<corbelin::UserDataLoadedSignal>(
      [&] { seen = world.Resolve<HalvaneGameSessionDataController>()->FirstInstallDate(); });
  world.Start();
  ASSERT_TRUE(seen.has_value());
  EXPECT_NE(*seen, built);
  // Exact equality is possible because the time comes from the manual clock, which the test last
  // moved before the start.
  EXPECT_EQ(*seen, platform::DateTime::LocalNow(*clock));
}

TEST_F(UserDataManagerTest, SaveAndRestartBringTheValuesBackBeforeTheLoadedSignal) {
  {
    TemplateWorld world(dir_.Path());
    world.Start();
    world.LoadTables();
    world.Inventory()->UpdateCurrency(250, "Coin");
    // The level, balance, vibration, ad count and first-time flag are all changed from what a
    // fresh install gives, so a record that was not restored would show.
    world.Levels()->Record()->CurrentLevel = 7;
    world.Resolve<HalvaneSettingDataController>()->SetVibrationOnOff();
    world.Resolve<HalvaneAdsController>()->UpdateWatchedInterstitialAds();
    world.Resolve<HalvaneCommonController>()->ChangeGameIsAlreadyOpened();
    world.Resolve<HalvaneSettingDataController>()->SetSoundValue(0.25F);
    world.SaveAll();
  }
  TemplateWorld world(dir_.Path());
  // A subscriber created before the load, as the controllers' own are.
  std::optional<Snapshot> seen;
  // The snapshot is taken inside the signal, which proves that all the records read here are
  // filled before subscribers are told.
  auto subscription = world.Bus()->Subscribe<corbelin::UserDataLoadedSignal>([&] { seen = Read(world); });
  world.Start();

  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->currentLevel, 7);
  EXPECT_EQ(seen->coins, 250);
  EXPECT_FALSE(seen->vibration);
  EXPECT_EQ(seen->interstitials, 1);
  EXPECT_FALSE(seen->firstTime);
  EXPECT_FLOAT_EQ(seen->soundValue, 0.25F);
  // The stored count; the session controller subscribed after this
  // subscriber (in the initialise pass) and counts this start next.
  EXPECT_EQ(seen->openTime, 1);
  // The stored count of 1 plus this start gives 2.
  EXPECT_EQ(Read(world).openTime, 2);
}

TEST_F(UserDataManagerTest, AnUnreadableRecordStartsFreshWithoutHoldingUpTheOthers) {
  {
    TemplateWorld world(dir_.Path());
    world.Start();
    world.Levels()->Record()->CurrentLevel = 9;
    world.Resolve<HalvaneAdsController>()->UpdateWatchedRewardedAds();
    world.SaveAll();
    // Written after SaveAll, which would otherwise replace it with the good record. The text lacks
    // its closing brace, so it cannot be parsed at all.
    world.prefs->SetString("LD-HalvaneUserLevelData", "{\"CurrentLevel\": \"nine\"");
    world.prefs->Save();
  }
  TemplateWorld world(dir_.Path());
  int loadedSignals = 0;
  auto subscription = world.Bus()->Subscribe<corbelin::UserDataLoadedSignal>([&] { ++loadedSignals; });
  world.Start();

  // One bad record must neither suppress the signal nor cause a second one.
  EXPECT_EQ(loadedSignals, 1);
  EXPECT_EQ(world.Levels()->Record()->CurrentLevel, 1);
  // The ads record was saved beside the damaged one and must still be loaded from its own key.
  EXPECT_EQ(world.Resolve<HalvaneAdsController>()->WatchRewardedAds(), 1);
  EXPECT_TRUE(world.log->Has("error", "LD-HalvaneUserLevelData"));
  // The unreadable text is kept unchanged under a second key, so it is not lost when the fresh
  // record is saved later.
  EXPECT_EQ(world.prefs->GetString("LD-HalvaneUserLevelData.corrupt"), "{\"CurrentLevel\": \"nine\"");
}

// Records owned by a controller cannot be resolved from the container directly, which leaves the
// controller as the way to reach them. SoundSetting has no such owner and resolves normally.
TEST_F(UserDataManagerTest, ARecordIsVisibleOnlyToItsController) {
  TemplateWorld world(dir_.Path());
  EXPECT_THROW(world.Resolve<HalvaneInventoryData>(), platform::ResolveError);
  EXPECT_THROW(world.Resolve<HalvaneUserLevelData>(), platform::ResolveError);
  EXPECT_THROW(world.Resolve<HalvaneAdsData>(), platform::ResolveError);
  // A record without a template owner is there for everyone.
  EXPECT_NE(world.Resolve<corbelin::SoundSetting>(), nullptr);
  // Resolving the controller twice must lead to the same record instance, or changes made through
  // one would not be seen through the other.
  EXPECT_EQ(world.Resolve<HalvaneSettingDataController>()->Record(),
            world.Resolve<HalvaneSettingDataController>()->Record());
}

TEST_F(UserDataManagerTest, AControllerNotYetCreatedIsCreatedByTheLoadAndReceivesItsValues) {
  {
    TemplateWorld world(dir_.Path());
    world.Start();
    // Turns the flag from its first-run value of true to false, so that a controller created with
    // defaults in the second world could not pass.
    world.Resolve<HalvaneCommonController>()->ChangeGameIsAlreadyOpened();
    world.SaveAll();
  }
  TemplateWorld world(dir_.Path());
  world.Start();  // nothing has asked for the common controller before
  EXPECT_FALSE(world.Resolve<HalvaneCommonController>()->IsFirstTimeOpenGame());
}

}  // namespace
}  // namespace halvane

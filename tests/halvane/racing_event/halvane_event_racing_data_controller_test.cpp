// The racing event over the player-data store and a hand-moved clock: the
// race window, the finishing score from the settings and the remote values,
// the rivals' simulation (also after the end) and the participants.

#include "halvane/racing_event/halvane_event_racing_data_controller.h"

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "corbelin/asset_library/game_assets.h"
#include "corbelin/utilities/errors.h"
#include "corbelin_services/remote_config/i_remote_config.h"
#include "halvane/configs/game_events/game_features_setting.h"
#include "halvane/support/template_world.h"
#include "halvane/ui/country_flags/country_flags.h"
#include "halvane/ui/country_flags/country_flags_assets.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Hands back the caller's default for every type except int. Ints come from values, but only once
// fetched is set, so a test controls both whether a fetch took place and what it brought.
class IntRemoteConfig final : public corbelin::IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string&, const std::string& d) override { return d; }
  bool GetRemoteConfigBoolValue(const std::string&, bool d) override { return d; }
  std::int64_t GetRemoteConfigLongValue(const std::string&, std::int64_t d) override { return d; }
  double GetRemoteConfigDoubleValue(const std::string&, double d) override { return d; }
  int GetRemoteConfigIntValue(const std::string& key, int d) override {
    auto it = values.find(key);
    return fetched && it != values.end() ? it->second : d;
  }
  float GetRemoteConfigFloatValue(const std::string&, float d) override { return d; }
  bool fetched = false;
  std::map<std::string, int> values;
};

// The template's data layer with the racing event switched on, its score in
// coins, a fetchable remote configuration and the flag catalogue.
class RacingWorld {
 public:
  // The order matters: settings, remote configuration, signal and assets are bound before
  // world.Start, and the tables are loaded after it. A test that needs other settings from the
  // start cannot use this class, since the world is already running when the constructor returns.
  RacingWorld(const std::filesystem::path& folder, bool enabled, bool withAssets)
      : world(folder), remote(std::make_shared<IntRemoteConfig>()), settings(std::make_shared<GameFeaturesSetting>()) {
    settings->enableRacingEvent = enabled;
    settings->racingConfig.RacingCurrency = "Coin";
    // Two avatars to draw from, and the only two that the participants test accepts.
    settings->racingConfig.IconAddressableSet = {"avatar_a", "avatar_b"};
    auto& c = *world.container;
    c.Bind<GameFeaturesSetting>().FromInstance(settings).AsSingle();
    c.Bind<corbelin::IRemoteConfig>().FromInstance(remote).AsSingle();
    platform::DeclareSignal<corbelin::RemoteConfigFetchedSucceededSignal>(c);
    // Without this binding the flag catalogue cannot be loaded, even though the fixture has
    // registered the asset itself.
    if (withAssets) c.Bind<corbelin::IGameAssets>().To<corbelin::GameAssets>().AsSingle();
    world.Start();
    world.LoadTables();
  }
  std::shared_ptr<HalvaneEventRacingDataController> Racing() {
    return world.Resolve<HalvaneEventRacingDataController>();
  }
  // Replaces the whole set of values, so Fetch({}) also takes away keys from an earlier fetch.
  // Values and flag are set before the signal fires; a listener that reads the configuration while
  // handling it would otherwise get old values or defaults.
  void Fetch(std::map<std::string, int> values) {
    remote->values = std::move(values);
    remote->fetched = true;
    world.Bus()->Fire(corbelin::RemoteConfigFetchedSucceededSignal{});
  }

  testing::TemplateWorld world;
  std::shared_ptr<IntRemoteConfig> remote;
  std::shared_ptr<GameFeaturesSetting> settings;
};

// One temporary folder serves every Start of a test, so a second world reads what the first one
// saved. The clock moves only when a test moves it.
class RacingEventTest : public ::testing::Test {
 protected:
  RacingEventTest() {
    // 10:00 local time (UTC+2) on 10 June 2024.
    clock->SetUtc(sys_days{2024y / June / 10} + 8h);
    clock->SetLocalOffset(120min);
    RegisterCountryFlagsAsset(engine.assets);
  }
  std::unique_ptr<RacingWorld> Start(bool enabled = true, bool withAssets = true) {
    return std::make_unique<RacingWorld>(dir.Path(), enabled, withAssets);
  }
  // Uses the same two-hour offset as the clock; with another offset the expected times would not
  // match those of the controller.
  platform::DateTime Local(year_month_day date, int hour, int minute = 0) const {
    return platform::DateTime::FromFields(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                          static_cast<unsigned>(date.day()), hour, minute, 0,
                                          platform::DateTimeKind::Local, 120min);
  }
  // Gives a fraction of days, for example 5.5 for 132 hours. Both times carry the same offset, so
  // the difference of their wall times is the time really passed.
  static double DaysBetween(const platform::DateTime& a, const platform::DateTime& b) {
    return duration<double, std::ratio<86400>>(b.Wall() - a.Wall()).count();
  }

  // Declared before engine, which takes it in its initializer; members are built in the order of
  // their declaration.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock, "Racing"};
  platform::TempDir dir{"halvane-racing"};
};

TEST_F(RacingEventTest, NewRaceStartsAtSixTheDayBeforeAndItsEndIsFixedWithinTheRaceLength) {
  std::set<int> slots;
  double shortest = 10;
  double longest = 0;
  // Each seed gets its own folder, so every round makes a new race instead of loading the one
  // before. Over 25 seeds both the player's slot and the race length vary.
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    platform::Random::Global().Seed(seed);
    platform::TempDir fresh{"halvane-racing-new"};
    RacingWorld world(fresh.Path(), true, true);
    auto racing = world.Racing();
    const HalvaneEventRacingData& record = *racing->Record();
    ASSERT_EQ(racing->StartDate(), Local(2024y / June / 9, 6)) << "06:00 of the previous local day";
    // The rivals' clock begins with the race, so the first simulation covers the time since the
    // start, not since the event was first opened.
    EXPECT_EQ(record.lastRandomTime, racing->StartDate());
    EXPECT_EQ(record.endDate, platform::DateTime()) << "no end until first asked";
    EXPECT_TRUE(record.playerIndexToData.empty());
    slots.insert(racing->YourIndex());
    // This first call draws the end and stores it; until then the record holds a default DateTime.
    const platform::DateTime end = racing->EndDate();
    const double days = DaysBetween(racing->StartDate(), end);
    EXPECT_GE(days, 5.5 - 1e-6);
    EXPECT_LE(days, 7.0 + 1e-6);
    shortest = std::min(shortest, days);
    longest = std::max(longest, days);
    // From 10 June 10:00 to 11 June 16:00 local time. The start was 9 June 06:00, which makes 48 +
    // 10 = 58 hours.
    clock->Advance(30h);
    EXPECT_EQ(racing->EndDate(), end) << "the end, once set, stays";
    // Now is 16:00 two days after the start: 58 h into the race.
    EXPECT_NEAR(racing->RemainSecond(), days * 86400 - 58 * 3600, 1.0);
    // 58 + 168 = 226 hours after the start, beyond the longest race of 7 days or 168 hours, so the
    // rest is negative whichever end was drawn.
    clock->Advance(7 * 24h);
    EXPECT_LT(racing->RemainSecond(), 0) << "negative once the race has ended";
    // Both advances are undone, so the next seed again starts at 10:00 on 10 June and finds the
    // same start date.
    clock->Advance(-7 * 24h);
    clock->Advance(-30h);
  }
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4})) << "the player's slot is drawn from the five";
  // Ends were drawn near both limits, so the length really varies between 5.5 and 7 days and does
  // not cluster in the middle.
  EXPECT_LT(shortest, 5.8);
  EXPECT_GT(longest, 6.7);
}

TEST_F(RacingEventTest, RecordKeepsItsParticipantsByNumberedSlotAcrossAStart) {
  platform::DateTime end;
  int you = 0;
  {
    // The inner scope destroys this world before the second one opens the same folder.
    auto world = Start();
    auto racing = world->Racing();
    you = racing->YourIndex();
    // Asking for a slot creates its participant. AddScore and ChangeStatusClaimItem throw for a
    // slot that has none, so all five are made first.
    for (int slot = 0; slot < HalvaneEventRacingDataController::TotalRacingPlayer; ++slot) racing->GetPlayerData(slot);
    // (you + 1) % 5 is always a rival: slot 4 wraps round to 0 and never meets the player's own.
    racing->AddScore((you + 1) % 5, 42);
    racing->ChangeStatusClaimItem((you + 1) % 5, true);
    // Asked for before SaveAll, so that the drawn end is part of the saved record and can be
    // compared after the second start.
    end = racing->EndDate();
    const nlohmann::json stored = racing->Record()->ToJson();
    ASSERT_TRUE(stored["playerIndexToData"].is_object());
    // JSON object keys are text, so slot 3 is stored as "3". A key that is not a number, such as
    // "first" below, must be refused with a JsonError.
    EXPECT_TRUE(stored["playerIndexToData"].contains(std::to_string((you + 1) % 5)));
    world->world.SaveAll();
  }
  auto world = Start();
  auto racing = world->Racing();
  EXPECT_EQ(racing->YourIndex(), you);
  EXPECT_EQ(racing->EndDate(), end);
  ASSERT_EQ(racing->Record()->playerIndexToData.size(), 5U);
  EXPECT_EQ(racing->GetPlayerData((you + 1) % 5).Score, 42);
  EXPECT_TRUE(racing->GetStatusClaimItem((you + 1) % 5));

  HalvaneEventRacingData bad;
  EXPECT_THROW(bad.FromJson(nlohmann::json::parse(R"({"playerIndexToData": {"first": {}}})")), platform::JsonError);
}

TEST_F(RacingEventTest, FinishingScoreStartsFromTheSettingsAndFollowsPositiveRemoteValues) {
  auto world = Start();
  auto racing = world->Racing();
  EXPECT_EQ(racing->RacingScoreMax(), 1000) << "before any fetch";
  EXPECT_FALSE(racing->RacingEventComplete()) << "no score, no finish";
  EXPECT_FLOAT_EQ(racing->ScoreRatio(250), 0.25F);

  world->Fetch({{"racing_event_max_score", 2500}});
  EXPECT_EQ(racing->RacingScoreMax(), 2500);
  world->Fetch({});
  EXPECT_EQ(racing->RacingScoreMax(), 1000) << "an absent key gives the settings' value";
  world->Fetch({{"racing_event_max_score", 0}});
  EXPECT_EQ(racing->RacingScoreMax(), 1000) << "a finishing score of 0 is never taken";
  world->Fetch({{"racing_event_max_score", -5}});
  EXPECT_EQ(racing->RacingScoreMax(), 1000);

  // The player's score is the balance of the racing currency. 999 of 1000 is not a finish and
  // exactly 1000 is, so the limit is inclusive.
  world->world.Inventory()->UpdateCurrency(999, "Coin");
  EXPECT_EQ(racing->YourNewScore(), 999);
  EXPECT_FALSE(racing->RacingEventComplete());
  world->world.Inventory()->UpdateCurrency(1000, "Coin");
  EXPECT_TRUE(racing->RacingEventComplete());
  // The score last shown is kept apart from the current one and catches up only through this call.
  racing->UpdateUserOldShowScore();
  EXPECT_EQ(racing->YourOldShowScore(), 1000);
}

TEST_F(RacingEventTest, SwitchedOffTheEventDoesNotFollowTheRemoteScore) {
  auto world = Start(false);
  auto racing = world->Racing();
  EXPECT_FALSE(racing->IsEnabled());
  // The same fetch that gives 2500 when the event is on must leave the settings' 1000 here.
  world->Fetch({{"racing_event_max_score", 2500}});
  EXPECT_EQ(racing->RacingScoreMax(), 1000);
}

TEST_F(RacingEventTest, FinishingScoreOfZeroInTheSettingsCompletesNothingAndGivesZeroRatios) {
  platform::TempDir fresh{"halvane-racing-zero"};
  // Built by hand, because the finishing score of 0 has to be in the settings before the world
  // starts.
  testing::TemplateWorld world(fresh.Path());
  auto settings = std::make_shared<GameFeaturesSetting>();
  settings->racingConfig.RacingCurrency = "Coin";
  settings->racingConfig.RacingScoreMax = 0;
  world.container->Bind<GameFeaturesSetting>().FromInstance(settings).AsSingle();
  world.Start();
  world.LoadTables();
  auto racing = world.Resolve<HalvaneEventRacingDataController>();
  // A balance of 0 would reach a finishing score of 0 by plain comparison, so zero has to be
  // treated apart. The ratio gives 0 in the same way instead of dividing by zero.
  EXPECT_FALSE(racing->RacingEventComplete());
  EXPECT_EQ(racing->ScoreRatio(10), 0.0F);
  // Only participants already made are simulated; without this rival the loop below would have
  // nothing to check.
  racing->GetPlayerData((racing->YourIndex() + 1) % 5);
  for (const auto& [slot, change] : racing->SimulatePlayerScore()) EXPECT_EQ(change.first, change.second);
}

TEST_F(RacingEventTest, RivalsCoverTheirShareOfTheGapAndStopAtTheEnd) {
  auto world = Start();
  auto racing = world->Racing();
  const int you = racing->YourIndex();
  const int rival = (you + 1) % 5;
  // Just these two slots exist, so a single change in the result shows that the player is left out
  // and that simulating creates no one.
  racing->GetPlayerData(you);
  racing->GetPlayerData(rival);
  HalvaneEventRacingData& record = *racing->Record();
  const platform::DateTime now = platform::DateTime::LocalNow(*clock);
  // Moves the wall time but keeps kind and offset, so the results can be set beside the
  // controller's own local times.
  auto shifted = [&](hours by) {
    return platform::DateTime::FromWall(now.Wall() + by, platform::DateTimeKind::Local, now.Offset());
  };

  // First case: the gap to the target is 800 and 1 of 1 + 99 hours is a hundredth of it, 8 points;
  // the gain runs from 2 to 8. Second case: the gap is 400 and 90 of 100 hours make 360, but the
  // gain may reach the whole gap and no more.
  struct Case {
    const char* what;
    int score;      // the rival's score before
    hours elapsed;  // since the last simulation
    hours remaining;
    int least;
    int most;
    bool bothReached;  // over the seeds, both ends are drawn
  };
  // Target 800: 80 % of 1000.
  const std::vector<Case> cases = {
      {"1 h of 100 h from 0", 0, 1h, 99h, 2, 8, true},
      {"most of the time gone from 400: never past the target", 400, 90h, 10h, 120, 400, false},
      {"just short of the target", 799, 90h, 1h, 0, 1, true},
      {"at the target", 800, 10h, 10h, 0, 0, true},
      {"past the target", 900, 10h, 10h, 0, 0, true},
      {"the clock set back", 0, -5h, 20h, 0, 0, true},
      {"at the end", 100, 10h, 0h, 0, 0, true},
      {"after the end", 100, 10h, -3h, 0, 0, true},
  };
  for (const Case& c : cases) {
    std::set<int> gains;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      platform::Random::Global().Seed(seed);
      // Score, last time and end are set anew for each seed, because every simulation changes the
      // first two.
      record.playerIndexToData[rival].Score = c.score;
      record.lastRandomTime = shifted(-c.elapsed);
      record.endDate = shifted(c.remaining);
      const std::map<int, std::pair<int, int>> changes = racing->SimulatePlayerScore();
      ASSERT_EQ(changes.size(), 1U) << c.what << ": the player's slot is not simulated";
      ASSERT_EQ(changes.begin()->first, rival);
      const auto [before, after] = changes.begin()->second;
      EXPECT_EQ(before, c.score) << c.what;
      // The returned pair only reports the change; the new score must already be in the record.
      EXPECT_EQ(record.playerIndexToData[rival].Score, after) << c.what;
      gains.insert(after - before);
      // The time moves to now even when nothing was gained, so no span is counted twice. With the
      // clock set back it steps from five hours ahead down to now.
      EXPECT_EQ(record.lastRandomTime, now) << c.what;
    }
    // A set is sorted, so its first and last elements are the smallest and largest gain over the
    // 60 seeds. Where bothReached is false, the limits are only bounds and need not be drawn.
    EXPECT_GE(*gains.begin(), c.least) << c.what;
    EXPECT_LE(*gains.rbegin(), c.most) << c.what;
    if (c.bothReached) {
      EXPECT_EQ(*gains.begin(), c.least) << c.what;
      EXPECT_EQ(*gains.rbegin(), c.most) << c.what;
    }
  }
}

TEST_F(RacingEventTest, ParticipantsAreMadeOnFirstUseWithNamesFlagsAndAvatars) {
  // Seeded before the world is made, so the slot, names, flags and avatars come out the same on
  // each run.
  platform::Random::Global().Seed(11);
  auto world = Start();
  auto racing = world->Racing();
  const int you = racing->YourIndex();
  // -1 means the player's own slot. With no participant made yet, reading the claim status gives
  // false, while the calls that write throw.
  EXPECT_FALSE(racing->GetStatusClaimItem(-1)) << "no participants yet";
  EXPECT_THROW(racing->AddPlayScore(5), corbelin::KeyNotFoundError);
  EXPECT_THROW(racing->AddScore(you, 5), corbelin::KeyNotFoundError);
  EXPECT_THROW(racing->ChangeStatusClaimItem(-1, true), corbelin::KeyNotFoundError);

  // Set before the slots are created, so the player's entry has to take 120 from the balance while
  // the rivals begin at 0.
  world->world.Inventory()->UpdateCurrency(120, "Coin");
  const std::vector<std::string>& codes = PlaceholderFlagCodes();
  std::set<std::string> names;
  for (int slot = 0; slot < HalvaneEventRacingDataController::TotalRacingPlayer; ++slot) {
    const HalvaneRacingPlayerData& player = racing->GetPlayerData(slot);
    EXPECT_EQ(racing->IsPlayer(slot), slot == you);
    EXPECT_THAT(player.IconAddressable, ::testing::AnyOf("avatar_a", "avatar_b"));
    EXPECT_THAT(codes, ::testing::Contains(player.CountryCode)) << "slot " << slot;
    if (slot == you) {
      EXPECT_EQ(player.Name, "You");
      EXPECT_EQ(player.Score, 120) << "the player's score is the balance";
    } else {
      EXPECT_FALSE(player.Name.empty());
      EXPECT_NE(player.Name, "You");
      EXPECT_EQ(player.Score, 0);
    }
  }
  // The avatar is emptied by hand. Asking for an existing participant again must fill it and also
  // bring the score up to the new balance of 130.
  racing->Record()->playerIndexToData[you].IconAddressable.clear();
  world->world.Inventory()->UpdateCurrency(130, "Coin");
  const HalvaneRacingPlayerData& again = racing->GetPlayerData(you);
  EXPECT_EQ(again.Score, 130);
  EXPECT_FALSE(again.IconAddressable.empty()) << "an empty avatar gets one again";

  EXPECT_FALSE(racing->GetStatusClaimItem(-1));
  // Claimed by slot number and read back through -1, so both ways must reach the same participant.
  EXPECT_TRUE(racing->ChangeStatusClaimItem(you, true));
  EXPECT_TRUE(racing->GetStatusClaimItem(-1));
  EXPECT_FALSE(racing->GetStatusClaimItem(17)) << "no such participant";

  ASSERT_NE(racing->GetCountryFlagSprite("jp"), nullptr);
  EXPECT_EQ(racing->GetCountryFlagSprite("jp")->Name(), "jp");
  // A code that the catalogue lacks gives the "us" flag instead of no sprite.
  EXPECT_EQ(racing->GetCountryFlagSprite("zz")->Name(), "us");
  EXPECT_EQ(racing->GetCountryFlags(), racing->GetCountryFlags()) << "one copy of the catalogue";
}

TEST_F(RacingEventTest, WithoutTheFlagCatalogueRivalsAreFromTheDefaultCountry) {
  // The flag asset is registered but no IGameAssets is bound. The catalogue and its sprites are
  // then null, yet a rival can still be made, with "us" as the country.
  auto world = Start(true, false);
  auto racing = world->Racing();
  EXPECT_EQ(racing->GetCountryFlags(), nullptr);
  EXPECT_EQ(racing->GetCountryFlagSprite("us"), nullptr);
  const HalvaneRacingPlayerData& rival = racing->GetPlayerData((racing->YourIndex() + 1) % 5);
  EXPECT_EQ(rival.CountryCode, "us");
  EXPECT_TRUE(world->world.log->Has("error", "country flags")) << "the missing catalogue is reported";
}

}  // namespace
}  // namespace halvane

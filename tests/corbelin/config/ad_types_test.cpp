/*
 * Pins down the value behaviour of placements, ad ids and view positions: how they compare and
 * hash, which JSON they are stored as, and what comes back when that JSON is read. Placements
 * compare by exact name, while ad ids compare by the trimmed text of the platform the build runs
 * as, so two ids can be equal and still be stored differently. The last test covers the registry
 * behind the placement lookup, where a name and its preset accessor have to lead to the same
 * object.
 */
#include "corbelin/config/ad_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace corbelin {
namespace {

using nlohmann::json;

TEST(AdTypesTest, PlacementsAreEqualAndHashByName) {
  const std::hash<AdPlacement> hash;
  EXPECT_EQ(AdPlacement("Pause"), AdPlacement("Pause"));
  EXPECT_NE(AdPlacement("Pause"), AdPlacement("pause")) << "ordinal";
  EXPECT_EQ(AdPlacement(""), AdPlacement());
  // Hash and equality both go by the name, so two placements built separately from one name find
  // the same entry in an unordered container.
  EXPECT_EQ(hash(AdPlacement("Quit")), std::hash<std::string>{}("Quit"));
  // Three items go in and two stay: the second "A" equals the first, and the default placement has
  // the empty name.
  const std::unordered_set<AdPlacement> set{AdPlacement("A"), AdPlacement("A"), AdPlacement()};
  EXPECT_EQ(set.size(), 2u);
}

TEST(AdTypesTest, StoredForms) {
  EXPECT_EQ(json(AdId("i", "a")), json::parse(R"({"mIosId": "i", "mAndroidId": "a"})"));
  EXPECT_EQ(json(AdPlacement("Home_Screen")), json::parse(R"({"mName": "Home_Screen"})"));
  EXPECT_EQ(json(AdViewPosition::Centered), json(4));

  // A null text reads as empty. Blanks are cut by the accessor, not by the read, so " x " is seen
  // as "x" but is written back with its blanks.
  const auto id = json::parse(R"({"mIosId": null, "mAndroidId": " x "})").get<AdId>();
  EXPECT_EQ(id.IosId(), "");
  EXPECT_EQ(id.AndroidId(), "x");
  EXPECT_EQ(json(id), json::parse(R"({"mIosId": "", "mAndroidId": " x "})")) << "written back as read";
  EXPECT_EQ(json::parse(R"({"mName": null})").get<AdPlacement>(), AdPlacement());
  EXPECT_EQ(json(5).get<AdViewPosition>(), AdViewPosition::CenterRight);

  // A value of the wrong JSON shape is a JsonError. For a name of the wrong type, the last check
  // asks for a throw of whatever type.
  EXPECT_THROW(json::parse(R"("Pause")").get<AdPlacement>(), platform::JsonError);
  EXPECT_THROW(json::parse(R"([])").get<AdId>(), platform::JsonError);
  EXPECT_THROW(json(true).get<AdViewPosition>(), platform::JsonError);
  EXPECT_ANY_THROW(json::parse(R"({"mName": 3})").get<AdPlacement>());
}

TEST(AdTypesTest, AnAdIdReadsEachPlatformTrimmedAndIsEqualByTheRunningPlatformsId) {
  struct Case {
    AdId id;
    std::string expected;
  };
  const Case cases[] = {
      {AdId("", "  ca-app-1 \t"), "ca-app-1"},
      {AdId("ios", ""), ""},
      {AdId("ios", "   "), ""},
      {AdId(), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.id.Id(), c.expected);
    EXPECT_EQ(c.id.ToString(), c.expected);
  }
  EXPECT_EQ(AdId(" i ", "a").IosId(), "i");
  // This build runs as Android: the iOS text does not take part.
  EXPECT_EQ(AdId("ios-1", "and"), AdId("ios-2", " and "));
  EXPECT_NE(AdId("same", "a"), AdId("same", "b"));
  // The hash has to use the same trimmed Android text as equality does; otherwise equal ids could
  // land in different buckets.
  EXPECT_EQ(std::hash<AdId>{}(AdId("x", " and ")), std::hash<std::string>{}("and"));
  // The base keeps the texts as given.
  EXPECT_EQ(CrossPlatformId("i", " a ").Id(), " a ");
}

TEST(AdTypesTest, PlacementWithNameGivesOneSharedInstancePerName) {
  // Addresses are compared here, because the lookup must return the very same object and not just
  // an equal one.
  EXPECT_EQ(&AdPlacement::PlacementWithName(""), &AdPlacement::Default());
  EXPECT_TRUE(AdPlacement::Default().Name().empty());
  const AdPlacement& first = AdPlacement::PlacementWithName("skip_level");
  EXPECT_EQ(&AdPlacement::PlacementWithName("skip_level"), &first);
  EXPECT_EQ(first, AdPlacement("skip_level"));
  EXPECT_EQ(first.ToString(), "skip_level");
  // A placement made by name is registered: the lookup finds that name.
  const AdPlacement made("made_by_hand");
  EXPECT_EQ(AdPlacement::PlacementWithName("made_by_hand"), made);
  // The presets are registered from the start.
  EXPECT_EQ(&AdPlacement::PlacementWithName("Home_Screen"), &AdPlacement::HomeScreen());
  // These names are what "mName" holds in stored JSON, so a preset spelled differently would no
  // longer match placements already saved.
  const std::pair<const AdPlacement*, const char*> presets[] = {
      {&AdPlacement::Startup(), "Startup"},         {&AdPlacement::HomeScreen(), "Home_Screen"},
      {&AdPlacement::MainMenu(), "Main_Menu"},      {&AdPlacement::GameScreen(), "Game_Screen"},
      {&AdPlacement::Achievements(), "Achievements"}, {&AdPlacement::LevelStart(), "Level_Start"},
      {&AdPlacement::LevelComplete(), "Level_Complete"}, {&AdPlacement::TurnComplete(), "Turn_Complete"},
      {&AdPlacement::Quests(), "Quests"},           {&AdPlacement::Pause(), "Pause"},
      {&AdPlacement::ItemStore(), "Item_Store"},    {&AdPlacement::GameOver(), "Game_Over"},
      {&AdPlacement::Leaderboard(), "Leaderboard"}, {&AdPlacement::Settings(), "Settings"},
      {&AdPlacement::Quit(), "Quit"},
  };
  for (const auto& [preset, name] : presets) EXPECT_EQ(preset->Name(), name);
  EXPECT_EQ(AdPlacement::Default(), AdPlacement(""));
  EXPECT_NE(AdPlacement::Default(), AdPlacement::Quit());
}

}  // namespace
}  // namespace corbelin

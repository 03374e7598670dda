/*
 * Exercises a map that moves between two forms: live entries in memory, and parallel "keys" and
 * "values" arrays for storage. ReadSerialized fills the arrays and runs the after-read hook, which
 * turns a complete pair of arrays into entries and sets the arrays back to null; WriteSerialized
 * runs the before-write hook, which builds the arrays from the entries. Arrays that do not match
 * leave the entries alone and log an error, whereas malformed JSON makes the read throw. The log
 * and the resource root are shared state, so the fixtures reset them around the tests.
 */
#include "corbelin/config/custom_types/serializable_dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/config/custom_types/serializable_dictionaries.h"
#include "platform/core/log_console.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"

namespace corbelin {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using platform::LogConsole;
using platform::LogKind;

// Collects the texts of the error entries in log order, so a test can count them and take the
// newest with back().
std::vector<std::string> Errors() {
  std::vector<std::string> errors;
  for (const auto& entry : LogConsole::Instance().Entries()) {
    if (entry.kind == LogKind::Error) errors.push_back(entry.text);
  }
  return errors;
}

// Reads into a new dictionary, so the result holds just what the JSON and the after-read hook put
// there. Tests that read over existing entries call ReadSerialized themselves.
template <class D>
D ReadStoredDictionary(const json& stored) {
  D dictionary;
  platform::ReadSerialized(stored, dictionary);
  return dictionary;
}

// The fields as they stand, without running a hook.
template <class D>
json Fields(const D& dictionary) {
  // A null field in the result means that array is absent at the moment, which is a different
  // state from an empty array.
  return json(dictionary);
}

// Copies into an ordered map, so that comparisons do not depend on the order in which the
// dictionary is walked.
template <class Map>
std::map<typename Map::key_type, typename Map::mapped_type> SortedEntries(const Map& map) {
  return {map.begin(), map.end()};
}

class SerializableDictionaryTest : public ::testing::Test {
 protected:
  // The console is one shared instance; without the clear, errors logged by an earlier test would
  // be counted in this one.
  void SetUp() override { LogConsole::Instance().Clear(); }
};

TEST_F(SerializableDictionaryTest, RoundTripsThroughJson) {
  StringToIntDictionary numbers;
  // The empty key and the negative value are there to show that neither is taken for a missing
  // entry.
  numbers.CopyFrom(std::map<std::string, int>{{"gold", 100}, {"gems", 5}, {"", -1}});
  const json written = platform::WriteSerialized(numbers);
  ASSERT_EQ(written.at("keys").size(), 3u);
  ASSERT_EQ(written.at("values").size(), 3u);
  // The order of the arrays is not assumed. What must hold is that index i in both arrays belongs
  // to the same entry, so the value is looked up by the key found at i.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(written["values"][i], numbers.at(written["keys"][i].get<std::string>())) << "pairs stay aligned";
  }
  EXPECT_EQ(numbers.size(), 3u) << "writing keeps the entries";

  // Going through dump and parse proves that the stored text is enough, not just the json object
  // in memory.
  const auto back = ReadStoredDictionary<StringToIntDictionary>(json::parse(written.dump()));
  EXPECT_EQ(SortedEntries(back), SortedEntries(numbers));
  EXPECT_TRUE(Fields(back).at("keys").is_null()) << "a loaded dictionary is live";
  EXPECT_TRUE(Fields(back).at("values").is_null());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SerializableDictionaryTest, KeysAndValuesOfEachStoredTypeHaveTheirStoredForm) {
  // The dictionaries in this test get one entry each, so the expected arrays can be written out
  // without any question of order.
  Dictionary_AdPlacement_AdId byPlacement;
  byPlacement.emplace(AdPlacement("Home_Screen"), AdId("ios-home", "android-home"));
  EXPECT_EQ(platform::WriteSerialized(byPlacement),
            json::parse(R"({"keys": [{"mName": "Home_Screen"}],
                            "values": [{"mIosId": "ios-home", "mAndroidId": "android-home"}]})"));

  Dictionary_AdViewPosition_AdId byPosition;
  byPosition.emplace(AdViewPosition::BottomCenter, AdId("i", "a"));
  // A position key is stored as its number, 7 for BottomCenter, and not as its name.
  EXPECT_EQ(platform::WriteSerialized(byPosition),
            json::parse(R"({"keys": [7], "values": [{"mIosId": "i", "mAndroidId": "a"}]})"));

  IntToBooleanSerializable flags;
  flags.emplace(3, true);
  EXPECT_EQ(platform::WriteSerialized(flags), json::parse(R"({"keys": [3], "values": [true]})"));

  StringStringSerializableDictionary texts;
  texts.emplace("k", "v");
  EXPECT_EQ(platform::WriteSerialized(texts), json::parse(R"({"keys": ["k"], "values": ["v"]})"));

  StringAdIdSerializableDictionary byName;
  byName.emplace("mrec", AdId("", "a"));
  EXPECT_EQ(platform::WriteSerialized(byName),
            json::parse(R"({"keys": ["mrec"], "values": [{"mIosId": "", "mAndroidId": "a"}]})"));
}

TEST_F(SerializableDictionaryTest, ARepeatedKeyKeepsItsLastValue) {
  // The pairs are applied in order: a=1, b=2, then a=3 overwrites the first.
  auto loaded = ReadStoredDictionary<StringToIntDictionary>(json::parse(R"({"keys": ["a", "b", "a"], "values": [1, 2, 3]})"));
  EXPECT_EQ(SortedEntries(loaded), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
  // The arrays are built anew from the two live entries, so the repeated key does not come back in
  // the output.
  const json rewritten = platform::WriteSerialized(loaded);
  EXPECT_EQ(rewritten.at("keys").size(), 2u);
  EXPECT_EQ(rewritten.at("values").size(), 2u);

  // Placements are equal by name, so two stored objects with one name are one key.
  auto placements = ReadStoredDictionary<Dictionary_AdPlacement_AdId>(json::parse(R"({
    "keys": [{"mName": "Pause"}, {"mName": ""}, {"mName": "Pause"}, {}],
    "values": [{"mAndroidId": "first"}, {"mAndroidId": "default"}, {"mAndroidId": "second"}, {"mAndroidId": "again"}]
  })"));
  // Four pairs collapse to two keys: "Pause" occurs twice, and the object without a name meets the
  // one whose name is empty. In both cases the later value stays.
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements.at(AdPlacement("Pause")).AndroidId(), "second");
  EXPECT_EQ(placements.at(AdPlacement()).AndroidId(), "again") << "a missing name is the empty name";
}

// Each stored form is read twice, once into a new dictionary and once over one that holds z=9,
// because such a form must neither add entries nor clear existing ones.
TEST_F(SerializableDictionaryTest, IncompleteArraysLeaveTheDictionaryAndTheArraysAsTheyWere) {
  struct Case {
    const char* stored;
    bool logged;  // a mismatch is logged; no arrays at all is the live form, not an error
  };
  const Case cases[] = {
      {R"({"keys": ["a", "b"], "values": [1, 2, 3]})", true},
      {R"({"keys": ["a", "b", "c"], "values": [1, 2]})", true},
      {R"({"keys": ["a"]})", true},
      {R"({"keys": ["a"], "values": null})", true},
      {R"({"values": [1]})", true},
      {R"({"keys": null, "values": null})", false},
      {R"({})", false},
  };
  for (const Case& c : cases) {
    LogConsole::Instance().Clear();
    const json stored = json::parse(c.stored);

    const auto fresh = ReadStoredDictionary<StringToIntDictionary>(stored);
    EXPECT_TRUE(fresh.empty()) << c.stored;

    StringToIntDictionary held;
    // CopyFrom sets no arrays, so whatever arrays are found after the read below came from the
    // stored JSON.
    held.CopyFrom(std::map<std::string, int>{{"z", 9}});
    platform::ReadSerialized(stored, held);
    EXPECT_EQ(SortedEntries(held), (std::map<std::string, int>{{"z", 9}})) << c.stored;

    // Both arrays are still there as read (a missing one stays absent).
    json expected = {{"keys", nullptr}, {"values", nullptr}};
    // Both fields start as null and take over just what the case contains, so an explicit null and
    // a missing field lead to the same expectation.
    for (const char* field : {"keys", "values"}) {
      if (stored.contains(field)) expected[field] = stored[field];
    }
    EXPECT_EQ(Fields(held), expected) << c.stored;

    const auto errors = Errors();
    if (c.logged) {
      ASSERT_EQ(errors.size(), 2u) << c.stored;  // one per dictionary read
      EXPECT_THAT(errors[0], HasSubstr("Serializable dictionary not loaded")) << c.stored;
    } else {
      EXPECT_TRUE(errors.empty()) << c.stored;
    }
  }

  // The dictionary itself is dropped here; what matters is that the logged message gives both
  // lengths, which tells the reader of the log which side is short.
  ReadStoredDictionary<StringToIntDictionary>(json::parse(R"({"keys": ["a", "b"], "values": [1, 2, 3]})"));
  EXPECT_THAT(Errors().back(), HasSubstr("\"keys\" has 2 items but \"values\" has 3 items"));
}

TEST_F(SerializableDictionaryTest, AnotherAfterReadPassWithoutANewReadChangesNothing) {
  auto loaded = ReadStoredDictionary<StringToIntDictionary>(json::parse(R"({"keys": ["a"], "values": [1]})"));
  loaded.insert_or_assign("b", 2);  // edited while live
  // The successful load left the arrays null, so this pass has nothing to load. If it emptied the
  // map or loaded the old arrays again, the edit that added "b" would be lost.
  static_cast<platform::SerializationCallbackReceiver&>(loaded).OnAfterDeserialize();
  EXPECT_EQ(SortedEntries(loaded), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SerializableDictionaryTest, AnEmptyDictionaryWritesEmptyArrays) {
  IntToBooleanSerializable empty;
  EXPECT_EQ(Fields(empty), json::parse(R"({"keys": null, "values": null})")) << "absent before the write";
  EXPECT_EQ(platform::WriteSerialized(empty), json::parse(R"({"keys": [], "values": []})"));
  // Empty arrays are a complete stored form: they load as an empty dictionary.
  IntToBooleanSerializable held;
  held.emplace(1, true);
  // Empty arrays and null arrays differ: null arrays leave held entries in place, while two empty
  // arrays replace them, so the entry 3-line setup above is cleared.
  platform::ReadSerialized(json::parse(R"({"keys": [], "values": []})"), held);
  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(SerializableDictionaryTest, CopyFromAndTheConstructorFillTheMapOnly) {
  // In stored form, before the after-read hook.
  StringToIntDictionary stored;
  const json arrays = json::parse(R"({"keys": ["a"], "values": [1]})");
  // get_to converts the fields without running a hook, so the arrays are filled and the map has
  // not been built from them yet.
  arrays.get_to(stored);
  // The source here is an unordered_map, while other tests pass a std::map; CopyFrom takes both.
  stored.CopyFrom(std::unordered_map<std::string, int>{{"x", 7}, {"y", 8}});
  EXPECT_EQ(SortedEntries(stored), (std::map<std::string, int>{{"x", 7}, {"y", 8}}));
  EXPECT_EQ(Fields(stored), arrays) << "the arrays are not touched";
  // Running the hook by hand finds a complete pair of arrays, so a=1 replaces x and y. Entries set
  // by CopyFrom between the read and the hook do not survive it.
  static_cast<platform::SerializationCallbackReceiver&>(stored).OnAfterDeserialize();
  EXPECT_EQ(SortedEntries(stored), (std::map<std::string, int>{{"a", 1}})) << "the arrays win at the next load";

  const SerializableDictionary<std::string, int> built(std::map<std::string, int>{{"p", 1}, {"q", 2}});
  EXPECT_EQ(SortedEntries(built), (std::map<std::string, int>{{"p", 1}, {"q", 2}}));
  // Building from a map gives the live form directly: there are entries, and no arrays until a
  // write makes them.
  EXPECT_EQ(Fields(built), json::parse(R"({"keys": null, "values": null})"));
  const SerializableDictionary<std::string, int> copied = built;  // a copy, not the map constructor
  EXPECT_EQ(SortedEntries(copied), SortedEntries(built));
}

// Used as the third template argument below, where it changes how a value is stored and not which
// value the map holds.
struct Points : SerializableDictionaryStorage<int> {};

TEST_F(SerializableDictionaryTest, TheThreeArgumentFormStoresEachValueWrapped) {
  // In memory the value is a plain int, 3; in JSON it becomes {"data": 3}, and reading unwraps it
  // again.
  SerializableDictionary<std::string, int, Points> scores;
  scores.emplace("cat", 3);
  const json written = platform::WriteSerialized(scores);
  EXPECT_EQ(written, json::parse(R"({"keys": ["cat"], "values": [{"data": 3}]})"));

  const auto back = ReadStoredDictionary<SerializableDictionary<std::string, int, Points>>(
      json::parse(R"({"keys": ["cat", "dog"], "values": [{"data": 3}, {"data": -4}]})"));
  EXPECT_EQ(SortedEntries(back), (std::map<std::string, int>{{"cat", 3}, {"dog", -4}}));
}

TEST_F(SerializableDictionaryTest, MalformedFieldsFailTheRead) {
  // In turn: not an object, keys that are no array, a value of the wrong type, and a null key.
  // These throw, unlike arrays of unequal length, which are just logged.
  const char* cases[] = {
      R"([])",
      R"({"keys": "a", "values": [1]})",
      R"({"keys": ["a"], "values": ["one"]})",
      R"({"keys": [null], "values": [1]})",
  };
  for (const char* text : cases) {
    StringToIntDictionary dictionary;
    EXPECT_ANY_THROW(platform::ReadSerialized(json::parse(text), dictionary)) << text;
  }
  // There is one key and one value, so the lengths agree and the key itself is at fault: neither a
  // fraction nor a position's name is accepted for a position.
  const char* positions[] = {
      R"({"keys": [1.5], "values": [{}]})",
      R"({"keys": ["TopLeft"], "values": [{}]})",
  };
  for (const char* text : positions) {
    Dictionary_AdViewPosition_AdId dictionary;
    EXPECT_THROW(platform::ReadSerialized(json::parse(text), dictionary), platform::JsonError) << text;
  }
}

// [SECTION] Inside a configuration asset

struct AdTestConfig : platform::ConfigAsset {
  // Between them the four fields cover object, enum, integer and string keys.
  Dictionary_AdPlacement_AdId customBannerAdIds;
  Dictionary_AdViewPosition_AdId mrecAdIds;
  IntToBooleanSerializable dailyRewards;
  StringToIntDictionary rewards;
};
// The JSON library finds this function by argument-dependent lookup. at() makes all four fields
// required, and ReadSerialized is used instead of a plain conversion because the after-read hook
// has to run; without it the maps would not be built from the arrays.
void from_json(const json& j, AdTestConfig& c) {
  platform::ReadSerialized(j.at("customBannerAdIds"), c.customBannerAdIds);
  platform::ReadSerialized(j.at("mrecAdIds"), c.mrecAdIds);
  platform::ReadSerialized(j.at("dailyRewards"), c.dailyRewards);
  platform::ReadSerialized(j.at("rewards"), c.rewards);
}
// As a tool writing the asset would: the hooks run first.
json WriteConfig(AdTestConfig& c) {
  // The config is taken by non-const reference because the before-write hooks change the
  // dictionaries: they fill the arrays that are then written.
  return {{"customBannerAdIds", platform::WriteSerialized(c.customBannerAdIds)},
       {"mrecAdIds", platform::WriteSerialized(c.mrecAdIds)},
       {"dailyRewards", platform::WriteSerialized(c.dailyRewards)},
       {"rewards", platform::WriteSerialized(c.rewards)}};
}

class SerializableDictionaryAssetTest : public SerializableDictionaryTest {
 protected:
  // The folder has to exist before Write is called, since opening an ofstream does not create
  // directories.
  void SetUp() override {
    SerializableDictionaryTest::SetUp();
    std::filesystem::create_directories(root_ / "GameConfigs");
    platform::Resources::SetRoot(root_);
  }
  // The root is static state of Resources, so if it were not reset, later tests would go on
  // looking in this test's folder.
  void TearDown() override { platform::Resources::ResetRoot(); }
  void Write(std::string_view name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is completely
    // written before a following Load reads it.
    std::ofstream(root_ / "GameConfigs" / (std::string(name) + ".json")) << text;
  }

  platform::TempDir dir_{"dictionary-test"};
  // Has to stay below dir_: members are initialised in the order they are declared, and this
  // initialiser reads dir_.
  std::filesystem::path root_ = dir_.Path() / "resources";
};

TEST_F(SerializableDictionaryAssetTest, AConfigAssetLoadsItsDictionaries) {
  // The input mixes complete maps with special cases: an id with blanks around it, position number
  // 9, the day 1 given twice, and "rewards" with two keys but one value.
  Write("AdTest", R"({
    "customBannerAdIds": {"keys": [{"mName": "Home_Screen"}, {"mName": "Game_Over"}],
                          "values": [{"mIosId": "ios-1", "mAndroidId": "and-1"},
                                     {"mIosId": "ios-2", "mAndroidId": " and-2 "}]},
    "mrecAdIds": {"keys": [0, 8, 9], "values": [{"mAndroidId": "tl"}, {"mAndroidId": "br"}, {"mAndroidId": "x"}]},
    "dailyRewards": {"keys": [1, 2, 1], "values": [true, false, false]},
    "rewards": {"keys": ["first", "second"], "values": [100]}
  })");
  const auto config = platform::Resources::Load<AdTestConfig>("GameConfigs/AdTest");
  ASSERT_NE(config, nullptr) << ::testing::PrintToString(Errors());

  ASSERT_EQ(config->customBannerAdIds.size(), 2u);
  EXPECT_EQ(config->customBannerAdIds.at(AdPlacement("Home_Screen")).IosId(), "ios-1");
  EXPECT_EQ(config->customBannerAdIds.at(AdPlacement("Game_Over")).Id(), "and-2") << "read without white space";
  EXPECT_EQ(nlohmann::json(config->customBannerAdIds.at(AdPlacement("Game_Over"))).at("mAndroidId"), " and-2 ")
      << "stored as it is";
  ASSERT_EQ(config->mrecAdIds.size(), 3u);
  EXPECT_EQ(config->mrecAdIds.at(AdViewPosition::TopLeft).AndroidId(), "tl");
  EXPECT_EQ(config->mrecAdIds.at(AdViewPosition::BottomRight).AndroidId(), "br");
  // The number 9 is kept as a key of its own and reached through a cast, so a read does not drop
  // it.
  EXPECT_EQ(config->mrecAdIds.at(static_cast<AdViewPosition>(9)).AndroidId(), "x");
  // Day 1 is stored first as true and then as false; the later value wins.
  EXPECT_EQ(SortedEntries(config->dailyRewards), (std::map<int, bool>{{1, false}, {2, false}}));

  // The mismatched map stays empty; the asset still loads, and the log says why.
  EXPECT_TRUE(config->rewards.empty());
  const auto errors = Errors();
  // The single error comes from "rewards"; the repeated day and position 9 are not reported.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("\"keys\" has 2 items but \"values\" has 1 items"));

  // Written back with the hooks and loaded again, the live maps come back.
  const json rewritten = WriteConfig(*config);
  Write("AdTestAgain", rewritten.dump());
  const auto again = platform::Resources::Load<AdTestConfig>("GameConfigs/AdTestAgain");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->customBannerAdIds.size(), 2u);
  EXPECT_EQ(again->mrecAdIds.at(AdViewPosition::BottomRight).AndroidId(), "br");
  EXPECT_EQ(SortedEntries(again->dailyRewards), SortedEntries(config->dailyRewards));
  EXPECT_TRUE(again->rewards.empty());
  // The log was not cleared between the two loads, so the one entry is still the error of the
  // first load.
  EXPECT_EQ(Errors().size(), 1u) << "an empty map writes complete, empty arrays";
}

TEST_F(SerializableDictionaryAssetTest, AMalformedDictionaryFailsTheAssetWithItsPath) {
  Write("Broken", R"({
    "customBannerAdIds": {"keys": [], "values": []},
    "mrecAdIds": {"keys": [], "values": []},
    "dailyRewards": {"keys": [1], "values": [true]},
    "rewards": {"keys": "first", "values": [1]}
  })");
  // The other three fields are well formed, so the failure comes from "rewards", whose "keys" is a
  // string. The error does not reach the caller as an exception: Load gives null and logs one
  // entry with the asset's path.
  EXPECT_EQ(platform::Resources::Load<AdTestConfig>("GameConfigs/Broken"), nullptr);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("\"GameConfigs/Broken\""));
}

}  // namespace
}  // namespace corbelin

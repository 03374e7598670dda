/*
 * Checks a dictionary made of a live map and two stored lists, "keyData" and "valueData". Reading
 * JSON fills the lists, and the after-read hook then rebuilds the map from them; writing first
 * runs the before-write hook, which refills the lists from the map. Converting with json(names)
 * runs no hook, so the tests use it to see the lists as they stand.
 */
#include "corbelin/config/custom_types/inspector_serialized_dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace corbelin {
namespace {

using nlohmann::json;
using platform::SerializationCallbackReceiver;

struct NamesById : InspectorSerializedDictionary<int, std::string> {};

// The ordered copy lets a test compare entries without depending on the dictionary's own iteration
// order.
std::map<int, std::string> SortedNames(const NamesById& names) { return {names.begin(), names.end()}; }

TEST(InspectorSerializedDictionaryTest, LoadPairsTheListsAsFarAsBothReach) {
  struct Case {
    const char* stored;
    std::map<int, std::string> loaded;
  };
  // Pairing stops at the end of the shorter list, and a missing list counts as empty. A later pair
  // overwrites an earlier one: keys 1, 2, 1 with "a", "b", "c" give 1 -> "c" and 2 -> "b".
  const Case cases[] = {
      {R"({"keyData": [1, 2, 3], "valueData": ["a", "b"]})", {{1, "a"}, {2, "b"}}},
      {R"({"keyData": [1], "valueData": ["a", "b", "c"]})", {{1, "a"}}},
      {R"({"keyData": [1, 2, 1], "valueData": ["a", "b", "c"]})", {{1, "c"}, {2, "b"}}},
      {R"({"keyData": [1, 2], "valueData": []})", {}},
      {R"({"keyData": [5]})", {}},
      {R"({})", {}},
  };
  for (const Case& c : cases) {
    NamesById names;
    names.emplace(9, "held before");  // always replaced
    const json stored = json::parse(c.stored);
    platform::ReadSerialized(stored, names);
    EXPECT_EQ(SortedNames(names), c.loaded) << c.stored;
    // The lists are kept as read, also past the shorter one.
    EXPECT_EQ(json(names).at("keyData"), stored.value("keyData", json::array())) << c.stored;
    EXPECT_EQ(json(names).at("valueData"), stored.value("valueData", json::array())) << c.stored;
  }
}

TEST(InspectorSerializedDictionaryTest, WritingRefillsTheListsFromTheMap) {
  NamesById names;
  platform::ReadSerialized(json::parse(R"({"keyData": [1, 2, 3], "valueData": ["a", "b"]})"), names);
  // The map was loaded as 1 -> "a", 2 -> "b"; after the two edits it holds 1 and 4, which is what
  // the lists must show once written.
  names.erase(2);
  names.emplace(4, "d");
  const json written = platform::WriteSerialized(names);
  ASSERT_EQ(written.at("keyData").size(), 2u) << "the unpaired key 3 is gone";
  ASSERT_EQ(written.at("valueData").size(), 2u);
  NamesById back;
  platform::ReadSerialized(json::parse(written.dump()), back);
  EXPECT_EQ(SortedNames(back), (std::map<int, std::string>{{1, "a"}, {4, "d"}}));

  NamesById empty;
  EXPECT_EQ(json(empty), json::parse(R"({"keyData": [], "valueData": []})")) << "lists exist from the start";
  EXPECT_EQ(platform::WriteSerialized(empty), json::parse(R"({"keyData": [], "valueData": []})"));
}

TEST(InspectorSerializedDictionaryTest, EachHookPassBringsMapAndListsTogether) {
  NamesById names;
  // Calling through the base interface runs one hook at a time, with no JSON involved.
  SerializationCallbackReceiver& hooks = names;
  names.emplace(1, "a");
  hooks.OnAfterDeserialize();  // lists are empty: the map follows them
  EXPECT_TRUE(names.empty());
  names.emplace(2, "b");
  hooks.OnBeforeSerialize();
  // Clearing the map leaves the lists alone, so the next after-read pass can bring 2 -> "b" back
  // from them.
  names.clear();
  hooks.OnAfterDeserialize();
  EXPECT_EQ(SortedNames(names), (std::map<int, std::string>{{2, "b"}}));
}

TEST(InspectorSerializedDictionaryTest, MalformedListsFailTheRead) {
  // In turn: not an object, a list that is a number, and an element of the wrong type.
  for (const char* text : {R"("x")", R"({"keyData": 1})", R"({"keyData": [1], "valueData": [2]})"}) {
    NamesById names;
    EXPECT_ANY_THROW(platform::ReadSerialized(json::parse(text), names)) << text;
  }
}

}  // namespace
}  // namespace corbelin

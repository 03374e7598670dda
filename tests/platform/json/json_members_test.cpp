/*
 * Checks how single members are read from a JSON object into variables that already hold a value.
 * ReadIfPresent overwrites its target when the member is there, leaves it alone when the member is
 * missing or null, and throws a JsonError naming the member when the value has the wrong kind.
 * RequireObject is the check for the enclosing value.
 */
#include "platform/json/json_members.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/json/json_error.h"

namespace platform {
namespace {

enum class Mood { Calm = 0, Playful = 1, Grumpy = 2 };

// Counts hook calls. from_json below leaves the counter alone, so a count of 1 shows that
// ReadIfPresent itself ran the hook, once.
struct Hooked : SerializationCallbackReceiver {
  int value = 0;
  int hooks = 0;
  void OnAfterDeserialize() override { ++hooks; }
};
void from_json(const nlohmann::json& json, Hooked& hooked) { json.get_to(hooked.value); }

TEST(JsonMembersTest, AMissingOrNullMemberKeepsItsValue) {
  const nlohmann::json json = {{"Name", "Mochi"}, {"Age", nullptr}};
  std::string name = "none";
  int age = 4;
  int weight = 7;
  ReadIfPresent(json, "Name", name);
  ReadIfPresent(json, "Age", age);
  ReadIfPresent(json, "Weight", weight);
  EXPECT_EQ(name, "Mochi");
  EXPECT_EQ(age, 4);
  EXPECT_EQ(weight, 7);
}

TEST(JsonMembersTest, EnumerationsAreStrictWholeNumbersAndHooksRun) {
  const nlohmann::json json = {{"Mood", 2}, {"Hooked", 5}};
  Mood mood = Mood::Calm;
  Hooked hooked;
  ReadIfPresent(json, "Mood", mood);
  ReadIfPresent(json, "Hooked", hooked);
  EXPECT_EQ(mood, Mood::Grumpy);
  EXPECT_EQ(hooked.value, 5);
  EXPECT_EQ(hooked.hooks, 1);
}

// A member of the wrong kind fails with a JsonError that names the member,
// and the member keeps its value.
TEST(JsonMembersTest, AFailedReadNamesTheMember) {
  struct Case {
    nlohmann::json json;
    const char* member;
  };
  // An input holds one member, so the reads before it find nothing and pass; the "Costs" case gets
  // through two reads before its array is refused as a map.
  const Case cases[] = {
      {{{"Count", "many"}}, "Count"},
      {{{"Mood", 1.5}}, "Mood"},
      {{{"Costs", {1, 2}}}, "Costs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    int count = 3;
    Mood mood = Mood::Playful;
    std::map<std::string, int> costs{{"coin", 1}};
    try {
      ReadIfPresent(c.json, "Count", count);
      ReadIfPresent(c.json, "Mood", mood);
      ReadIfPresent(c.json, "Costs", costs);
      FAIL() << "the read did not fail";
    } catch (const JsonError& error) {
      // rfind with position 0 can match at the start alone, which makes this a prefix test; the
      // rest of the message is left free.
      EXPECT_EQ(std::string(error.what()).rfind(std::string("member \"") + c.member + "\": ", 0), 0u) << error.what();
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(mood, Mood::Playful);
    EXPECT_EQ(costs.size(), 1u);
  }
}

TEST(JsonMembersTest, RequireObjectRefusesOtherKinds) {
  EXPECT_NO_THROW(RequireObject(nlohmann::json::object(), "CatStat"));
  try {
    RequireObject(nlohmann::json::array(), "CatStat");
    FAIL() << "an array passed";
  } catch (const JsonError& error) {
    // The text passed in opens the message, and the actual kind closes it.
    EXPECT_STREQ(error.what(), "CatStat must be a JSON object, not array");
  }
}

}  // namespace
}  // namespace platform

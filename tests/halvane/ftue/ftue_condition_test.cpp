/*
 * Covers the path a tutorial condition takes from text to verdict. FtueCondition parses JSON text
 * into its model and passes that to the typed check, and FtueConditionMap picks the condition by
 * id before doing the same. The test condition records the levels it receives, which shows both
 * what was parsed and whether the typed check was reached at all.
 */
#include "halvane/ftue/ftue_condition.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/errors.h"
#include "halvane/ftue/ftue_condition_map.h"

namespace halvane {
namespace {

struct LevelModel {
  // Stays in force when the JSON has no Level member, which is why "{}" is seen as 3.
  int Level = 3;
};

// The JSON library finds this function through the model's namespace, so it has to stay beside
// LevelModel. value() falls back to the current level for a missing member, but throws when the
// JSON isn't an object or the type doesn't fit.
void from_json(const nlohmann::json& json, LevelModel& model) {
  model.Level = json.value("Level", model.Level);
}

// Passes when the model's level is at most `current_`; remembers what it saw.
class AtLeastLevelCondition : public FtueCondition<LevelModel> {
 public:
  using FtueCondition<LevelModel>::IsPassedCondition;
  AtLeastLevelCondition(std::string id, int current) : id_(std::move(id)), current_(current) {}
  std::string Id() const override { return id_; }
  bool IsPassedCondition(const LevelModel& model) override {
    seen.push_back(model.Level);
    return current_ >= model.Level;
  }
  std::vector<int> seen;

 private:
  std::string id_;
  int current_;
};

TEST(FtueConditionTest, TheTextIsReadIntoTheModelAndJudgedByTheTypedCheck) {
  struct Case {
    const char* text;
    int seenLevel;
    bool passes;
  };
  const Case cases[] = {
      {R"({"Level": 2})", 2, true},
      {R"({"Level": 9})", 9, false},
      {"{}", 3, true},                          // every member at its default
      {R"({"Level": 5, "Other": 1})", 5, false},  // unknown members are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    AtLeastLevelCondition condition("passed_level", 4);
    IFtueCondition& asInterface = condition;
    EXPECT_EQ(asInterface.IsPassedCondition(c.text), c.passes);
    EXPECT_EQ(condition.seen, std::vector<int>{c.seenLevel});
  }
}

TEST(FtueConditionTest, TextThatIsNotJsonForTheModelThrowsTheReadersError) {
  // The first three texts fail in the parser. The others are valid JSON that can't fill the model:
  // a string for a number, an array and null. The typed check must not run for any of them.
  for (const char* text : {"", "{", "not json", R"({"Level": "high"})", "[1, 2]", "null"}) {
    SCOPED_TRACE(text);
    AtLeastLevelCondition condition("passed_level", 4);
    EXPECT_THROW(condition.IsPassedCondition(std::string(text)), nlohmann::json::exception);
    EXPECT_TRUE(condition.seen.empty());
  }
}

TEST(FtueConditionMapTest, ConditionsAreFoundByIdAndJudgedIndependently) {
  auto low = std::make_shared<AtLeastLevelCondition>("low", 1);
  auto high = std::make_shared<AtLeastLevelCondition>("high", 10);
  const FtueConditionMap conditions({low, high});

  EXPECT_FALSE(conditions.IsPassedCondition("low", R"({"Level": 5})"));
  EXPECT_TRUE(conditions.IsPassedCondition("high", R"({"Level": 5})"));
  // One entry each: asking for one id must not run the other condition. Level 5 fails against 1
  // and passes against 10.
  EXPECT_EQ(low->seen, std::vector<int>{5});
  EXPECT_EQ(high->seen, std::vector<int>{5});
  EXPECT_EQ(&conditions.Get("high"), high.get());
}

TEST(FtueConditionMapTest, UnknownAndDuplicateIdsAreErrors) {
  const FtueConditionMap conditions({std::make_shared<AtLeastLevelCondition>("passed_level", 1)});
  EXPECT_FALSE(conditions.Contains("lose_count"));
  try {
    conditions.IsPassedCondition("lose_count", "{}");
    FAIL() << "an unknown condition id passed";
  } catch (const std::out_of_range& error) {
    // The message has to name the missing id, so that a wrong id in the step data can be traced.
    EXPECT_NE(std::string(error.what()).find("'lose_count'"), std::string::npos) << error.what();
  }

  EXPECT_THROW(FtueConditionMap({std::make_shared<AtLeastLevelCondition>("same", 1),
                                 std::make_shared<AtLeastLevelCondition>("same", 2)}),
               corbelin::DuplicateKeyError);
  // A null entry is refused at construction, before its id could be asked for.
  EXPECT_THROW(FtueConditionMap({nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace halvane

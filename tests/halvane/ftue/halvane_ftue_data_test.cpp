// The tutorial's data: finishing steps with their previous steps, the step
// table's condition cell, the three condition kinds and the comparisons.

#include "halvane/ftue/halvane_ftue_data_controller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/utilities/errors.h"
#include "halvane/ftue/ftue_conditions.h"
#include "halvane/ftue/halvane_ftue_helper.h"
#include "halvane/support/template_world.h"
#include "platform/storage/temp_dir.h"

namespace halvane {
namespace {

// a and b list each other; c lists b then d; e has conditions.
const char* const kSteps =
    "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,RequireTriggerComplete,RequireCondition,HighLightPath,"
    "ButtonCanClick,Radius,HandAnchor,HandRotation,HandSizeDelta\n"
    "a,TRUE,,b,HomeScreenPresenter,,,PlayButton,TRUE,120,TopRight,0|0|45,100|120\n"
    "b,TRUE,,a,HomeScreenPresenter,,,,FALSE,0,,0|0|0,0|0\n"
    "c,FALSE,d,\"b,d\",HomeScreenPresenter,a,,,FALSE,0,,0|0|0,0|0\n"
    "d,FALSE,,,HomeScreenPresenter,,,,FALSE,0,,0|0|0,0|0\n"
    "e,FALSE,,,HomeScreenPresenter,,\"[{\"\"RequireId\"\":\"\"passed_level\"\",\"\"ConditionDetail\"\":\"\"{\\\"\"Level\\\"\":3}\"\"}]\","
    ",FALSE,0,,0|0|0,0|0\n";

// Starts a template world whose step table is replaced by kSteps, so the tests go through the real
// table reader, controller and player data.
class FtueDataTest : public ::testing::Test {
 protected:
  FtueDataTest() { world.Start(); }
  std::shared_ptr<HalvaneFTUEDataController> Steps() { return world.Resolve<HalvaneFTUEDataController>(); }

  // Declared before the world because the world is built on its path; in reverse order of
  // destruction the folder also outlasts the world.
  platform::TempDir folder{"ftue-data"};
  testing::TemplateWorld world{folder.Path(), {{"HalvaneFTUE", kSteps}}};
};

TEST_F(FtueDataTest, FinishingAStepFinishesItsPreviousStepsOnce) {
  auto steps = Steps();
  // A step is recorded before its previous steps are visited. For b that adds b, then a; a leads
  // back to b, which is already finished, and the walk stops there.
  steps->CompleteStep("b");
  EXPECT_EQ(steps->Record()->FinishedStep, (std::vector<std::string>{"b", "a"})) << "the cycle ends";
  // c lists b and d: b is already finished and isn't added twice, so only c and d are appended.
  // That d is also the next step of c makes no difference to the order.
  steps->CompleteStep("c");
  EXPECT_EQ(steps->Record()->FinishedStep, (std::vector<std::string>{"b", "a", "c", "d"}));
  EXPECT_TRUE(steps->IsFinishedStep("d"));
  EXPECT_FALSE(steps->IsFinishedStep("e"));
  // An id without a row in the table is an error, not a step that is silently marked finished.
  EXPECT_THROW(steps->CompleteStep("ghost"), corbelin::blueprint::BlueprintInvalidDataError);
}

TEST_F(FtueDataTest, StepRowReadsEveryColumn) {
  const auto table = world.Resolve<HalvaneFTUEBlueprint>();
  const HalvaneFTUERecord& a = table->GetDataById("a");
  EXPECT_TRUE(a.EnableTrigger);
  EXPECT_EQ(a.HighLightPath, "PlayButton");
  EXPECT_TRUE(a.ButtonCanClick);
  EXPECT_FLOAT_EQ(a.Radius, 120.0F);
  EXPECT_EQ(a.HandAnchor, "TopRight");
  // Vector cells separate their parts with a bar, since the comma already separates columns.
  EXPECT_EQ(a.HandRotation, glm::vec3(0, 0, 45));
  EXPECT_EQ(a.HandSizeDelta, glm::vec2(100, 120));
  EXPECT_EQ(table->GetDataById("c").RequireTriggerComplete, std::vector<std::string>{"a"});
  EXPECT_EQ(table->GetDataById("c").NextStepId, "d");

  EXPECT_FALSE(a.GetRequireCondition().has_value()) << "an empty cell has no conditions";
  // The cell is unpacked in layers: the table reader turns doubled quotes into single ones, and
  // the JSON reader then yields a list of objects. ConditionDetail remains a string of JSON,
  // because its shape depends on the condition named by RequireId, which parses it later.
  const auto conditions = table->GetDataById("e").GetRequireCondition();
  ASSERT_TRUE(conditions.has_value());
  ASSERT_EQ(conditions->size(), 1U);
  EXPECT_EQ(conditions->front().RequireId, "passed_level");
  EXPECT_EQ(conditions->front().ConditionDetail, R"({"Level":3})");
}

TEST_F(FtueDataTest, ConditionsJudgeTheirModelAgainstThePlayerData) {
  auto levels = world.Levels();
  auto inventory = world.Inventory();
  FTUEPassedLevelCondition passedLevel(levels);
  FTUELoseCountCondition loseCount(levels);
  FTUEEnoughCurrencyCondition enoughCoins(inventory);
  EXPECT_EQ(passedLevel.Id(), "passed_level");
  EXPECT_EQ(loseCount.Id(), "lose_count");
  EXPECT_EQ(enoughCoins.Id(), "enough_currency");

  // A new player already meets level 1 but not level 2.
  EXPECT_TRUE(passedLevel.IsPassedCondition(R"({"Level":1})"));
  EXPECT_FALSE(passedLevel.IsPassedCondition(R"({"Level":2})"));

  const std::string twoLosses = R"({"Count":2})";
  std::vector<bool> passes;
  for (int loss = 0; loss < 3; ++loss) {
    // The condition is judged after each loss, at counts 1, 2 and 3. Only the second matches, so
    // the check is for equality and a third loss makes it fail again.
    levels->LoseCurrentLevel();
    passes.push_back(loseCount.IsPassedCondition(twoLosses));
  }
  EXPECT_EQ(passes, (std::vector<bool>{false, true, false})) << "exactly two losses";

  const std::string hundredCoins = R"({"Condition":"HighEqual","Id":"Coin","Value":100})";
  // One coin short of the 100 that HighEqual asks for; the boundary itself is tried next.
  inventory->UpdateCurrency(99, "Coin");
  EXPECT_FALSE(enoughCoins.IsPassedCondition(hundredCoins));
  inventory->UpdateCurrency(100, "Coin");
  EXPECT_TRUE(enoughCoins.IsPassedCondition(hundredCoins));
  EXPECT_THROW(passedLevel.IsPassedCondition("not json"), nlohmann::json::exception);
}

TEST(FtueHelperTest, ComparisonsByName) {
  struct Case {
    const char* condition;
    int left;
    int right;
    bool holds;
  };
  const std::vector<Case> cases = {{"Equal", 3, 3, true},     {"Equal", 3, 4, false},    {"NotEqual", 3, 4, true},
                                   {"NotEqual", 3, 3, false}, {"Higher", 4, 3, true},    {"Higher", 3, 3, false},
                                   {"Lower", 2, 3, true},     {"Lower", 3, 3, false},    {"HighEqual", 3, 3, true},
                                   {"HighEqual", 2, 3, false}, {"LowEqual", 3, 3, true}, {"LowEqual", 4, 3, false}};
  // Each row runs through the integer and the float version, which must agree on whole numbers.
  // Every operator has a row that holds and one that fails, with equal operands wherever the
  // boundary decides.
  for (const Case& c : cases) {
    EXPECT_EQ(HalvaneFTUEHelper::CompareIntWithCondition(c.left, c.right, c.condition), c.holds)
        << c.left << " " << c.condition << " " << c.right;
    EXPECT_EQ(HalvaneFTUEHelper::CompareFloatWithCondition(static_cast<float>(c.left), static_cast<float>(c.right),
                                                           c.condition),
              c.holds)
        << c.left << " " << c.condition << " " << c.right << " as floats";
  }
  // 1 + 1e-7 rounds to the next float above 1, about 1.00000012, so even the smallest possible
  // difference counts as unequal.
  EXPECT_FALSE(HalvaneFTUEHelper::CompareFloatWithCondition(1.0F, 1.0F + 1e-7F, "Equal")) << "only exactly equal";
  // Names are case sensitive, and an unknown or empty one throws instead of counting as a
  // comparison that doesn't hold.
  EXPECT_THROW(HalvaneFTUEHelper::CompareIntWithCondition(1, 1, "equal"), corbelin::ArgumentOutOfRangeError);
  EXPECT_THROW(HalvaneFTUEHelper::CompareFloatWithCondition(1, 1, ""), corbelin::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace halvane

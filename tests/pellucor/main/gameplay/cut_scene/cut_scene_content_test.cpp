// The shipped story: a cut scene for every cut-scene number an odd level
// can reach, each with its three branches and its lines in the string
// table, and the adoption's nine timelines; the level-to-number rule.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "pellucor/main/gameplay/cut_scene/content/cut_scene_file.h"
#include "pellucor/main/gameplay/cut_scene/level_cutscene_manager.h"
#include "platform/localization/string_table.h"
#include "platform/resources/resources.h"
#include "support/source_tree.h"

#include <nlohmann/json.hpp>

namespace pellucor {
namespace {

// The expected pairs pin a cycle of 72. From 75 on, the number is the level's remainder by 72, so
// 75 gives 3, 143 gives 71 and 219 (3 * 72 + 3) gives 3 again. A remainder of 1 is the exception:
// 145 gives 73, not 1. The even levels 144 and 146 keep their plain remainders 0 and 2.
TEST(CutSceneNumberTest, LevelsBelow75KeepTheirNumberThenTheStoriesCycle) {
  const std::pair<int, int> cases[] = {{3, 3},   {5, 5},    {73, 73},  {74, 74}, {75, 3},  {77, 5},
                                       {143, 71}, {144, 0}, {145, 73}, {146, 2}, {147, 3}, {219, 3}};
  for (const auto& [level, number] : cases) {
    EXPECT_EQ(LevelCutsceneManager::CutSceneNumberOf(level), number) << "level " << level;
  }
  EXPECT_EQ(LevelCutsceneManager::LevelKey(7), "Level_7");
}

class ShippedStoryTest : public ::testing::Test {
 protected:
  // A fatal ASSERT cannot be used in a constructor, so a missing table is reported with EXPECT and
  // parsed as empty text. The root has to be set before the read, which resolves its path against
  // it.
  ShippedStoryTest() {
    platform::Resources::SetRoot(test_support::ShippedResources());
    const std::optional<std::string> csv = platform::Resources::ReadText("Localization/Data.csv");
    EXPECT_TRUE(csv);
    strings.emplace(platform::StringTable::Parse("Data", csv.value_or("")));
  }
  // The root is static state, so it is put back for whichever test runs next in this process.
  ~ShippedStoryTest() override { platform::Resources::ResetRoot(); }

  // A text equal to its own key counts as missing, as does an empty one.
  bool HasText(const std::string& key) const {
    const std::optional<std::string> text = strings->GetEntry("en-EN", key);
    return text && !text->empty() && *text != key;
  }
  void ExpectLinesInTable(const content::TimelineDescription& timeline, const std::string& where) {
    for (const content::DialogLineDescription& line : timeline.lines) {
      EXPECT_TRUE(HasText(line.key)) << where << ": " << line.key;
      // The bound is strict: a line timed exactly at the timeline's end fails too.
      EXPECT_LT(line.time, timeline.duration) << where << ": " << line.key;
    }
  }

  std::optional<platform::StringTable> strings;
};

TEST_F(ShippedStoryTest, EveryOddLevelFromThreeOnHasItsCutSceneWithThreeBranches) {
  std::set<int> needed;
  // The range runs to level 219, well past the first wrap at 75. Its odd levels yield just the odd
  // numbers 3 to 73, which makes (73 - 3) / 2 + 1 = 36.
  for (int level = 3; level <= 3 * 72 + 3; level += 2) needed.insert(LevelCutsceneManager::CutSceneNumberOf(level));
  EXPECT_EQ(needed.size(), 36u);
  const std::vector<int> shipped = content::ShippedCutSceneNumbers();
  // Compared as sets, so the order of the listing is free, while a missing file and a surplus one
  // both fail.
  EXPECT_EQ(std::set<int>(shipped.begin(), shipped.end()), needed);

  for (int number : needed) {
    SCOPED_TRACE("Level_" + std::to_string(number));
    const std::optional<content::CutSceneDescription> scene = content::LoadCutSceneFile(number);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->number, number);
    EXPECT_FALSE(scene->start.lines.empty());
    ExpectLinesInTable(scene->start, "start");
    ASSERT_TRUE(scene->start.choiceAt);
    EXPECT_LT(*scene->start.choiceAt, scene->start.duration) << "the choice comes before the start ends";
    // Fatal, because the loop below indexes three branches.
    ASSERT_EQ(scene->branches.size(), 3u);
    // The position matters as well as the presence: branch 0 must be Good, 1 Bad and 2 Hybrid.
    const CutSceneOption options[] = {CutSceneOption::Good, CutSceneOption::Bad, CutSceneOption::Hybrid};
    for (std::size_t i = 0; i < 3; ++i) {
      const content::BranchDescription& branch = scene->branches[i];
      EXPECT_EQ(branch.config.option, options[i]);
      EXPECT_TRUE(HasText(branch.config.optionDetail)) << branch.config.optionDetail;
      EXPECT_FALSE(branch.timeline.lines.empty());
      ExpectLinesInTable(branch.timeline, branch.config.optionDetail);
    }
  }
}

TEST_F(ShippedStoryTest, TheAdoptionHasItsNineTimelinesWithTheirLines) {
  const std::optional<content::AdoptionDescription> adoption = content::LoadAdoptionFile();
  ASSERT_TRUE(adoption);
  const std::set<std::string> slots{"introCutscene",        "playOutDoorCutscene", "endOutDoorCutscene",
                                    "introSelectFamilyCutscene", "selectFamilyCutscene", "family1AdoptCutscene",
                                    "family2AdoptCutscene", "giveNameCutscene",    "endInDoorCutscene"};
  std::set<std::string> found;
  for (const auto& [slot, timeline] : adoption->directors) {
    found.insert(slot);
    ExpectLinesInTable(timeline, slot);
  }
  // Set equality catches a slot that is absent as well as one with an unexpected name.
  EXPECT_EQ(found, slots);
}

TEST(CutSceneFileTest, AFileOfTheWrongShapeNamesItselfAndTheProblem) {
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"number": 3, "start": {"duration": 2}, "loop": {"duration": 1},
           "branches": [{"option": "Great", "timeline": {"duration": 1}}]})",
       "unknown option \"Great\""},
      {R"({"number": 3, "loop": {"duration": 1}})", "start"},
  };
  // Both samples are well-formed JSON, so parsing succeeds and the error has to come from
  // ReadCutScene. It must be a std::runtime_error: the JSON library's own exceptions do not derive
  // from that type and would escape the catch below.
  for (const auto& c : cases) {
    try {
      content::ReadCutScene("CutScenes/Level_3.json", nlohmann::json::parse(c.json));
      // Reached only when the malformed description was accepted without an exception.
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("CutScenes/Level_3.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace pellucor

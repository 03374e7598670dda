// The whole game played in the terminal from the command file
// data/whole_game.txt: a new player's adoption, every level of the shipped
// level table and the hub after the last one, with each hub feature as it
// unlocks. After each level the status line must show what the shipped
// tables make of the levels passed and of what the file did (the "#!"
// lines), and each level must offer a way on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "terminal_play_support.h"

namespace {

using terminal_play::PlayCommandFile;
using terminal_play::RunResult;

const std::filesystem::path kShipped = ZEPHLY_SHIPPED_RESOURCES;
const std::filesystem::path kCommandFile = std::filesystem::path(ZEPHLY_APP_TEST_DATA) / "whole_game.txt";
// The first levels again over ad networks that serve every request: the ad
// branch of a story and an ad claim.
const std::filesystem::path kAdCommandFile = std::filesystem::path(ZEPHLY_APP_TEST_DATA) / "ad_offers.txt";
const std::string kArgs = "--seed 1 --no-app-open-wait";
const std::string kAdArgs = kArgs + " --simulated-sdks";

// What the game pays that no table says: the story ending's coins taken
// without an ad, and a quiz answered right.
constexpr long kStoryEndingCoins = 50;
constexpr long kQuizCoins = 50;
// The story ending's slider: five zones of a fifth each, and their
// multipliers.
constexpr std::array<long, 5> kSliderMultipliers = {2, 3, 5, 3, 2};

// [SECTION] The shipped tables

// The rows of a CSV file as column name -> cell (quoted cells may hold
// commas; rows are one line each).
std::vector<std::map<std::string, std::string>> ReadCsv(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        cells.emplace_back();
      } else {
        cells.back() += c;
      }
    }
    lines.push_back(std::move(cells));
  }
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < lines[0].size() && c < lines[i].size(); ++c) row[lines[0][c]] = lines[i][c];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    part.erase(0, part.find_first_not_of(' '));
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

struct ShippedTables {
  int levels = 0;                           // rows of the level table
  std::set<int> storyLevels;                // levels with a cut scene
  std::map<int, std::string> questionType;  // feeding level -> its question kind
  std::map<std::string, std::string> misc;  // GameplayMiscParam
  std::map<std::string, long> price;        // HalvaneShop, in coins
  std::map<std::string, std::string> itemName;
  std::map<std::string, int> foodStart;     // StackableItemData DefaultInitAmount
  std::vector<std::pair<std::string, long>> dailyRewards;  // by day
  std::map<int, long> coinsForStars;
  std::map<std::string, int> featureLevel;  // FeatureUnlockData

  ShippedTables() {
    const auto data = kShipped / "BlueprintData";
    for (const auto& row : ReadCsv(data / "HalvaneLevel.csv")) levels = std::max(levels, std::stoi(row.at("Level")));
    for (int level = 1; level <= levels + 1; ++level) {
      if (std::filesystem::exists(kShipped / "CutScenes" / ("Level_" + std::to_string(level) + ".json"))) {
        storyLevels.insert(level);
      }
    }
    for (const auto& row : ReadCsv(data / "FtcLevelData.csv")) questionType[std::stoi(row.at("Id"))] = row.at("QuestionType");
    for (const auto& row : ReadCsv(data / "GameplayMiscParam.csv")) misc[row.at("Id")] = row.at("Value");
    for (const auto& row : ReadCsv(data / "HalvaneShop.csv")) {
      if (row.at("CurrencyID") == "Coin") price[row.at("Id")] = std::stol(row.at("Price"));
    }
    for (const auto& row : ReadCsv(data / "HalvaneItem.csv")) itemName[row.at("Id")] = row.at("Name");
    for (const auto& row : ReadCsv(data / "StackableItemData.csv")) {
      foodStart[row.at("Id")] = std::stoi(row.at("DefaultInitAmount"));
    }
    for (const auto& row : ReadCsv(data / "HalvaneDailyReward.csv")) {
      if (!row.at("Day").empty()) dailyRewards.emplace_back(row.at("RewardId"), std::stol(row.at("RewardValue")));
    }
    for (const std::string& pair : SplitList(misc.at("StarToCurrencyReward"))) {
      coinsForStars[std::stoi(pair.substr(0, pair.find(':')))] = std::stol(pair.substr(pair.find(':') + 1));
    }
    for (const auto& row : ReadCsv(data / "FeatureUnlockData.csv")) {
      featureLevel[row.at("FeatureType")] = std::stoi(row.at("LevelUnlock"));
    }
  }

  long Misc(const std::string& id) const { return std::stol(misc.at(id)); }
  bool IsFeedingLevel(int level) const { return level >= 2 && !storyLevels.contains(level); }
};

// [SECTION] The command file

struct Command {
  std::string line;
  std::vector<std::string> notes;  // the "#!" lines before it
};

// The runs of the file, split at "#! restart".
std::vector<std::vector<Command>> ReadRuns(std::string* text, const std::filesystem::path& file = kCommandFile) {
  std::ifstream in(file);
  std::vector<std::vector<Command>> runs(1);
  std::vector<std::string> notes;
  std::string whole;
  for (std::string line; std::getline(in, line);) {
    whole += line + "\n";
    if (line == "#! restart") {
      runs.emplace_back();
      continue;
    }
    if (line.starts_with("#! ")) {
      notes.push_back(line.substr(3));
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    runs.back().push_back({line, std::exchange(notes, {})});
  }
  if (text) *text = whole;
  return runs;
}

std::string RunText(const std::vector<Command>& run) {
  std::string text;
  for (const Command& command : run) text += command.line + "\n";
  return text;
}

// [SECTION] What the status line should show

struct Expected {
  int level = 1;
  long coins = 0;
  long months = 0;
  long heaven = 0;
  long hell = 0;
  std::map<std::string, int> foods;  // by id
  int dailyRewardsTaken = 0;
  std::set<std::string> branches;

  explicit Expected(const ShippedTables& tables) {
    for (const auto& [id, amount] : tables.foodStart) {
      if (amount > 0) foods[id] = amount;
    }
  }

  // "Fish 6, Milk 3": as the status line lists them, in id order.
  std::string Foods(const ShippedTables& tables) const {
    std::string list;
    for (const auto& [id, amount] : foods) {
      if (amount > 0) list += (list.empty() ? "" : ", ") + tables.itemName.at(id) + " " + std::to_string(amount);
    }
    return list;
  }
};

// The fields of a status line, by label ("coins" -> "120").
std::map<std::string, std::string> StatusFields(const std::string& line) {
  std::map<std::string, std::string> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    const auto end = std::min(line.find(" | ", at), line.size());
    const std::string field = line.substr(at, end - at);
    const auto space = field.find(' ');
    fields[field.substr(0, space)] = space == std::string::npos ? "" : field.substr(space + 1);
    at = end + 3;
  }
  return fields;
}

// Walks a run's output with the commands it echoed, applies each level
// passed and each "#!" line to `expected`, and checks the status line after
// each "Game state:" line.
class PlayChecker {
 public:
  PlayChecker(const ShippedTables& tables, Expected& expected) : tables_(tables), expected_(expected) {}

  void Walk(const std::vector<Command>& run, const std::string& output) {
    std::istringstream lines(output);
    std::size_t echoed = 0;
    std::optional<std::string> pendingState;
    std::string screen;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("== ")) screen.clear();
      screen += line + "\n";
      if (line.starts_with("> ")) {
        ASSERT_LT(echoed, run.size()) << "more commands echoed than the run has";
        EXPECT_EQ(line.substr(2), run[echoed].line) << "the commands echo in order";
        for (const std::string& note : run[echoed].notes) Apply(note, lastScreen_);
        ++echoed;
        continue;
      }
      if (const auto at = line.find("Game state: "); at != std::string::npos) {
        const auto open = line.find("(level ");
        const int level = std::stoi(line.substr(open + 7));
        const std::string mode = line.substr(at + 12, open - at - 13);
        statesSeen_.emplace_back(level, mode);
        for (; expected_.level < level; ++expected_.level) PassLevel(expected_.level);
        pendingState = line;
        continue;
      }
      if (line.starts_with("status: ")) {
        lastScreen_ = screen;
        NoteWayOn(screen);
        if (pendingState) Check(*std::exchange(pendingState, std::nullopt), line.substr(8));
      }
    }
    EXPECT_EQ(echoed, run.size()) << "every command of the run was read";
  }

  const std::vector<std::pair<int, std::string>>& StatesSeen() const { return statesSeen_; }
  const std::set<int>& LevelsWithAWayOn() const { return wayOn_; }

 private:
  void PassLevel(int level) {
    if (tables_.storyLevels.contains(level)) {
      expected_.coins += kStoryEndingCoins;
      return;
    }
    if (!tables_.IsFeedingLevel(level)) return;  // the adoption
    expected_.months += tables_.Misc("MonthToAdd");
    if (tables_.questionType.at(level) == "Question") expected_.coins += kQuizCoins;
  }

  void Apply(const std::string& note, const std::string& screenBefore) {
    const std::string what = note.substr(0, note.find(' '));
    const std::string argument = note.find(' ') == std::string::npos ? "" : note.substr(note.find(' ') + 1);
    if (what == "branch") {
      expected_.branches.insert(argument);
      const long points = tables_.Misc("LifeStatToAdd");
      if (argument == "Good" || argument == "Hybrid") expected_.heaven += points;
      if (argument == "Bad" || argument == "Hybrid") expected_.hell += points;
    } else if (what == "bought") {
      ASSERT_TRUE(tables_.price.contains(argument)) << note;
      expected_.coins -= tables_.price.at(argument);
      if (tables_.foodStart.contains(argument)) ++expected_.foods[argument];
    } else if (what == "daily") {
      ASSERT_LT(static_cast<std::size_t>(expected_.dailyRewardsTaken), tables_.dailyRewards.size());
      const auto& [id, value] = tables_.dailyRewards[static_cast<std::size_t>(expected_.dailyRewardsTaken++)];
      ASSERT_EQ(id, "Coin") << "the file takes the coin days";
      expected_.coins += value;
    } else if (what == "fed") {
      // A food card of the panel used: one of that food.
      ASSERT_TRUE(tables_.foodStart.contains(argument)) << note;
      --expected_.foods[argument];
    } else if (what == "slider") {
      // The story ending's coins taken with its ad, times the multiplier the
      // screen shows under the marker (the tap freezes it), in place of the
      // plain ending's coins. The bar's line is followed by the multiplier
      // and the coins it pays.
      std::istringstream lines(screenBefore);
      std::string line;
      while (std::getline(lines, line) && !line.starts_with("  bar Currency Slider [")) {
      }
      ASSERT_TRUE(line.starts_with("  bar Currency Slider [")) << screenBefore;
      const int percent = std::stoi(line.substr(line.find("] ") + 2));
      ASSERT_NE(percent % 20, 0) << "not on a zone's edge\n" << screenBefore;
      std::string multiplierLine;
      std::string coinsLine;
      std::getline(lines, multiplierLine);
      std::getline(lines, coinsLine);
      ASSERT_TRUE(multiplierLine.starts_with("  \"x") && multiplierLine.ends_with("\"")) << screenBefore;
      const long times = std::stol(multiplierLine.substr(4));
      EXPECT_EQ(times, kSliderMultipliers[static_cast<std::size_t>(std::min(percent / 20, 4))])
          << "the multiplier of the marker's zone\n"
          << screenBefore;
      EXPECT_EQ(coinsLine, "  \"" + std::to_string(kStoryEndingCoins * times) + "\"") << "the coins it pays\n"
                                                                                      << screenBefore;
      expected_.coins += kStoryEndingCoins * (times - 1);
    } else if (what == "piggy") {
      expected_.coins += tables_.Misc("PiggyBankCapacity");
    } else if (what == "cooked") {
      // The dish's stars, as its result screen shows them.
      std::istringstream lines(screenBefore);
      int stars = 0;
      // A lit star is its picture shown over the unlit one.
      for (std::string line; std::getline(lines, line);) stars += line.starts_with("  image star_on") ? 1 : 0;
      ASSERT_TRUE(tables_.coinsForStars.contains(stars)) << screenBefore;
      EXPECT_NE(screenBefore.find("\"" + std::to_string(tables_.coinsForStars.at(stars)) + "\""), std::string::npos)
          << "the result shows what it pays\n"
          << screenBefore;
      expected_.coins += tables_.coinsForStars.at(stars);
    } else {
      ADD_FAILURE() << "unknown note '" << note << "'";
    }
  }

  void Check(const std::string& state, const std::string& status) {
    const auto fields = StatusFields(status);
    const std::string where = state + "\nstatus: " + status;
    EXPECT_EQ(fields.at("level"), std::to_string(expected_.level)) << where;
    EXPECT_EQ(fields.at("coins"), std::to_string(expected_.coins)) << where;
    EXPECT_EQ(fields.contains("food") ? fields.at("food") : "", expected_.Foods(tables_)) << where;
    if (expected_.level >= 2) {  // the cat is adopted
      EXPECT_EQ(fields.contains("age") ? fields.at("age") : "", std::to_string(expected_.months)) << where;
      EXPECT_EQ(fields.contains("heaven") ? fields.at("heaven") : "", std::to_string(expected_.heaven)) << where;
      EXPECT_EQ(fields.contains("hell") ? fields.at("hell") : "", std::to_string(expected_.hell)) << where;
    }
  }

  // A screen offers a way on when it has a button that can be tapped or a
  // thing of the world to press.
  void NoteWayOn(const std::string& screen) {
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
      const bool button = line.starts_with("  [") && !line.ends_with("(disabled)");
      if (button || line.starts_with("world: ")) {
        wayOn_.insert(expected_.level);
        return;
      }
    }
  }

  const ShippedTables& tables_;
  Expected& expected_;
  std::string lastScreen_;
  std::vector<std::pair<int, std::string>> statesSeen_;
  std::set<int> wayOn_;
};

// [SECTION] The play

struct WholePlay {
  std::vector<std::vector<Command>> runs;
  std::vector<RunResult> results;
};

// Plays every run over `data`; with `keepRuns`, the data folder as each run
// left it is copied into keepRuns/run_N.
WholePlay PlayWholeGame(const platform::TempDir& data, const terminal_play::WorldTimeServer& worldTime,
                        const std::filesystem::path& keepRuns = {}) {
  WholePlay play;
  play.runs = ReadRuns(nullptr);
  for (std::size_t i = 0; i < play.runs.size(); ++i) {
    const auto file = data.Path() / ("run_" + std::to_string(i) + ".txt");
    std::ofstream(file) << RunText(play.runs[i]);
    play.results.push_back(PlayCommandFile(kArgs, file, data.Path(), worldTime.Environment()));
    if (!keepRuns.empty()) {
      std::filesystem::copy(data.Path(), keepRuns / ("run_" + std::to_string(i)),
                            std::filesystem::copy_options::recursive);
    }
  }
  return play;
}

TEST(WholeGamePlayTest, EveryLevelOfTheTableIsPlayedWithEachFeatureAndTheBalancesTheTablesGive) {
  const ShippedTables tables;
  ASSERT_GT(tables.levels, 10) << "the level table is read";
  terminal_play::WorldTimeServer worldTime;
  ASSERT_TRUE(worldTime.Running());
  platform::TempDir data;
  const WholePlay play = PlayWholeGame(data, worldTime);

  Expected expected(tables);
  PlayChecker checker(tables, expected);
  std::string all;
  for (std::size_t i = 0; i < play.runs.size(); ++i) {
    ASSERT_EQ(play.results[i].exitCode, 0) << "run " << i << "\n" << play.results[i].output;
    checker.Walk(play.runs[i], play.results[i].output);
    all += play.results[i].output;
    EXPECT_EQ(play.results[i].output.find("cannot "), std::string::npos) << "every drag and pour found its things";
    EXPECT_EQ(play.results[i].output.find("there is no button"), std::string::npos);
  }
  if (::testing::Test::HasFailure()) {
    ADD_FAILURE() << "the play:\n" << all;
    return;
  }

  // Every level, in its mode: the adoption, then a feeding level or a hub
  // and its story, up to the hub after the last level of the table.
  std::set<std::pair<int, std::string>> seen(checker.StatesSeen().begin(), checker.StatesSeen().end());
  EXPECT_TRUE(seen.contains({1, "CreateCharacterState"}));
  for (int level = 2; level <= tables.levels; ++level) {
    if (tables.storyLevels.contains(level)) {
      EXPECT_TRUE(seen.contains({level, "HomeState"})) << level;
      EXPECT_TRUE(seen.contains({level, "CutSceneState"})) << level;
    } else {
      EXPECT_TRUE(seen.contains({level, "FeedTheCatState"})) << level;
    }
  }
  EXPECT_EQ(checker.StatesSeen().back(), (std::pair<int, std::string>{tables.levels + 1, "HomeState"}));
  for (int level = 1; level <= tables.levels + 1; ++level) {
    EXPECT_TRUE(checker.LevelsWithAWayOn().contains(level)) << "level " << level << " offers no way on";
  }
  const std::string& last = play.results.back().output;
  EXPECT_NE(last.substr(last.rfind("== ")).find("] Play\n"), std::string::npos) << "the last hub offers Play";

  // The questions of each kind, the rating popup and both branch kinds a
  // story offers without an ad.
  for (const char* popup : {"QuestionPopupView", "YesOrNoQuestionPopupView", "QuestionResultBlurPopupView",
                            "QuestionGetCoinPopupView", "StoreRatingPopupView"}) {
    EXPECT_NE(all.find(std::string("\n") + popup + "\n"), std::string::npos) << popup;
  }
  EXPECT_NE(all.find("\"3/3\""), std::string::npos) << "a quiz answered right";
  EXPECT_NE(all.find("Store page: "), std::string::npos) << "the rating opens the store page";
  EXPECT_EQ(expected.branches, (std::set<std::string>{"Good", "Bad"}));

  // Each feature as it unlocks: its new-mode popup names it, and it is used.
  for (const char* name : {"Decoration", "Skin shop", "Cooking", "Piggy bank", "Coloring"}) {
    // The popup's picture is the feature's, listed by its key and the feature's name.
    const std::string popup = "NewModeUnlockPopupView\n  \"New mode unlocked!\"\n  image ";
    bool named = false;
    for (std::size_t at = all.find(popup); at != std::string::npos && !named; at = all.find(popup, at + 1)) {
      const std::size_t start = at + popup.size();
      const std::string picture = all.substr(start, all.find('\n', start) - start);
      named = picture == name || picture.ends_with(std::string(" (") + name + ")");
    }
    EXPECT_TRUE(named) << name;
  }
  std::string missing;
  EXPECT_NE(terminal_play::FindInOrder(
                all,
                {"FtcShopScreenView", "FtcInventoryScreenView", "DIYOrderAndTotalScreenView", "] Continue",
                 "\nHalvaneDailyRewardPopupView\n", "UnlockItemPopupView", "UpgradeDecorationScreenView",
                 "\nHalvaneDailyRewardPopupView\n", "PiggyBankPopupView", "== 2.MirravelScene ==",
                 "\"Level complete!\"", "Game state: HomeState (level " +
                     std::to_string(tables.featureLevel.at("Mirravel")) + ")"},
                &missing),
            std::string::npos)
      << "missing, in order: " << missing;
  EXPECT_EQ(expected.dailyRewardsTaken, 2) << "a second day's reward, through the clock";
  EXPECT_EQ(terminal_play::StoredCoins(data.Path()), expected.coins) << "stored as shown";
}

// [SECTION] The ad offers

// Over networks that serve every request, each rewarded-ad offer of the
// story is open, its ad branch plays and its ending pays the slider's
// multiple.
TEST(WholeGamePlayTest, OverServingAdNetworksTheStorysAdBranchAndItsEndingsAdClaimPay) {
  const ShippedTables tables;
  terminal_play::WorldTimeServer worldTime;
  ASSERT_TRUE(worldTime.Running());
  platform::TempDir data;
  const std::vector<std::vector<Command>> runs = ReadRuns(nullptr, kAdCommandFile);
  ASSERT_EQ(runs.size(), 1U);
  const auto file = data.Path() / "ad_offers_run.txt";
  std::ofstream(file) << RunText(runs[0]);
  const RunResult run = PlayCommandFile(kAdArgs, file, data.Path(), worldTime.Environment());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  Expected expected(tables);
  PlayChecker checker(tables, expected);
  checker.Walk(runs[0], run.output);
  EXPECT_EQ(expected.branches, (std::set<std::string>{"Hybrid"}));
  EXPECT_EQ(run.output.find("(disabled)"), std::string::npos) << "every ad offer is open\n" << run.output;
  EXPECT_NE(run.output.find("Game state: FeedTheCatState (level 4)"), std::string::npos) << run.output;
  EXPECT_GT(expected.coins, kStoryEndingCoins) << "the ad paid a multiple";
  EXPECT_EQ(terminal_play::StoredCoins(data.Path()), expected.coins) << run.output;
}

// [SECTION] Killed right after a reward

// Where the reference play first earned each kind of reward: the run, the
// command after whose echo the reward shows, and the coins, level and age
// the status line shows then.
struct RewardPoint {
  std::string kind;
  std::size_t run = 0;
  std::size_t command = 0;
  std::map<std::string, std::string> shown;
};

// The index of the last command echoed before `at` in `output`.
std::size_t CommandBefore(const std::string& output, std::size_t at) {
  std::size_t echoes = 0;
  for (std::size_t line = output.find("\n> "); line != std::string::npos && line < at;
       line = output.find("\n> ", line + 1)) {
    ++echoes;
  }
  return echoes - 1;
}

// The status line first printed after the echo of `command`.
std::map<std::string, std::string> StatusAfterCommand(const std::string& output, std::size_t command) {
  std::size_t at = 0;
  for (std::size_t echo = 0; echo <= command; ++echo) at = output.find("\n> ", at) + 1;
  const auto status = output.find("\nstatus: ", at);
  return StatusFields(output.substr(status + 9, output.find('\n', status + 1) - status - 9));
}

std::vector<RewardPoint> RewardPoints(const WholePlay& play) {
  std::vector<RewardPoint> points;
  // The first level passed of each kind: the command before the next
  // level's state.
  const auto levelPassed = [&](const std::string& kind, const std::string& nextState) {
    for (std::size_t run = 0; run < play.results.size(); ++run) {
      const std::string& output = play.results[run].output;
      if (const auto at = output.find(nextState); at != std::string::npos) {
        const std::size_t command = CommandBefore(output, at);
        points.push_back({kind, run, command, StatusAfterCommand(output, command)});
        return;
      }
    }
    ADD_FAILURE() << "no " << nextState;
  };
  levelPassed("a feeding level passed", "Game state: HomeState (level 3)");
  levelPassed("a story's ending", "Game state: FeedTheCatState (level 4)");
  levelPassed("a quiz answered", "Game state: HomeState (level 5)");
  // The rewards the file names: the first of each.
  for (const char* note : {"cooked", "daily reward", "piggy bank"}) {
    bool found = false;
    for (std::size_t run = 0; run < play.runs.size() && !found; ++run) {
      for (std::size_t command = 0; command < play.runs[run].size() && !found; ++command) {
        const auto& notes = play.runs[run][command].notes;
        if (std::find(notes.begin(), notes.end(), note) == notes.end()) continue;
        points.push_back({note, run, command, StatusAfterCommand(play.results[run].output, command)});
        found = true;
      }
    }
    EXPECT_TRUE(found) << note;
  }
  return points;
}

TEST(WholeGamePlayTest, AGameKilledRightAfterEachKindOfRewardKeepsItAfterARestart) {
  const ShippedTables tables;
  terminal_play::WorldTimeServer worldTime;
  ASSERT_TRUE(worldTime.Running());
  platform::TempDir reference;
  platform::TempDir kept;
  const WholePlay play = PlayWholeGame(reference, worldTime, kept.Path());
  for (const RunResult& result : play.results) ASSERT_EQ(result.exitCode, 0) << result.output;

  for (const RewardPoint& point : RewardPoints(play)) {
    SCOPED_TRACE(point.kind);
    platform::TempDir data;
    // The data as the runs before it left it, then its own run up to the
    // reward.
    if (point.run > 0) {
      std::filesystem::remove_all(data.Path());
      std::filesystem::copy(kept.Path() / ("run_" + std::to_string(point.run - 1)), data.Path(),
                            std::filesystem::copy_options::recursive);
    }
    std::string commands;
    for (std::size_t command = 0; command <= point.command; ++command) {
      commands += play.runs[point.run][command].line + "\n";
    }
    // Killed once the status line shows the reward.
    const std::string shown = "status: level " + point.shown.at("level") + " | coins " + point.shown.at("coins") + " |";
    const std::string killed = terminal_play::PlayAndKillAt(
        kArgs, commands,
        [&](const std::string& output) {
          const auto lastEcho = output.rfind("\n> ");
          return lastEcho != std::string::npos && output.find(shown, lastEcho) != std::string::npos &&
                 output.substr(lastEcho + 3).starts_with(play.runs[point.run][point.command].line);
        },
        data.Path(), worldTime.Environment());
    ASSERT_NE(killed.find(shown), std::string::npos) << killed;

    EXPECT_EQ(terminal_play::StoredCoins(data.Path()), std::stol(point.shown.at("coins"))) << killed;
    const RunResult again = terminal_play::PlayCommands(kArgs, "quit\n", data);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const auto status = StatusFields(again.output.substr(again.output.rfind("status: ") + 8,
                                                         again.output.find('\n', again.output.rfind("status: ")) -
                                                             again.output.rfind("status: ") - 8));
    for (const char* field : {"level", "coins", "age", "heaven", "hell"}) {
      EXPECT_EQ(status.contains(field) ? status.at(field) : "", point.shown.contains(field) ? point.shown.at(field) : "")
          << field << "\n" << again.output;
    }
  }
}

}  // namespace

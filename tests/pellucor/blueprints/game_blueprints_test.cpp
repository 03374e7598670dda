/*
 * Checks the game's tables from two sides: the shipped CSV files against the table classes, and
 * the parsing rules of single tables against short CSV texts written in the tests. The first group
 * compares sets of data paths, class names and type ids, so that a file without a table, a table
 * without a file or an unregistered class shows up by name. The tests on the loader's family call
 * RegisterGameBlueprints first, because the family is what the loader reads. The second group
 * covers colours, rows that continue a record, sheets that name their members, and level lookups
 * past the end.
 */
#include "pellucor/blueprints/game_blueprints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "corbelin/blueprint/blueprint_errors.h"
#include "corbelin/blueprint/loader/blueprint_table_family.h"
#include "corbelin/utilities/container/type_family.h"
#include "pellucor/support/shipped_tables.h"
#include "support/family_scan.h"

namespace pellucor {
namespace {

using corbelin::blueprint::BlueprintInvalidDataError;
using corbelin::blueprint::GetBlueprintReaderAttribute;
using corbelin::blueprint::IGenericBlueprintReader;

TEST(GameBlueprintsTest, EveryTableReadsItsShippedFileFromTheResources) {
  std::set<std::string> dataPaths;
  // The lambda runs once per table type. A failed ASSERT inside it leaves the lambda and not the
  // test, so the remaining tables are still checked.
  PellucorBlueprintTables::ForEach([&]<class T>() {
    const auto attribute = GetBlueprintReaderAttribute<T>();
    ASSERT_TRUE(attribute.has_value());
    SCOPED_TRACE(std::string(attribute->DataPath));
    EXPECT_EQ(attribute->Scope, corbelin::blueprint::BlueprintScope::Both);
    // Only the remote-config sheet follows the loader's mode.
    EXPECT_EQ(attribute->IsLoadFromResource, attribute->DataPath != "ZephlyTemplateRemoteConfig");
    EXPECT_FALSE(testing::ReadShippedCsv(attribute->DataPath).empty());
    EXPECT_NO_THROW(testing::ReadShipped<T>());
    // The second half of emplace's result is false when the path was already there, which exposes
    // two tables sharing a file.
    EXPECT_TRUE(dataPaths.emplace(attribute->DataPath).second) << "two tables read one file";
  });
  // A table that left the lambda early never added its path, so the count falls short as well.
  EXPECT_EQ(dataPaths.size(), PellucorBlueprintTables::kCount);
}

// A shipped file that no table reads is content nobody sees.
TEST(GameBlueprintsTest, EveryShippedFileIsReadByATable) {
  std::set<std::string> declared;
  for (const auto& info : testing::AllTables::Describe()) declared.emplace(info.Attribute->DataPath);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testing::BlueprintFolder())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
    // The path is made relative, loses its extension and gets forward slashes, the form DataPath
    // uses: a file Sub/Table.csv in the folder becomes Sub/Table on any platform.
    std::string dataPath = std::filesystem::relative(entry.path(), testing::BlueprintFolder()).replace_extension().generic_string();
    // The coloring module's tables live under Mirravel/ and are checked by its own tests.
    if (dataPath.starts_with("Mirravel/")) continue;
    EXPECT_TRUE(declared.contains(dataPath)) << dataPath << ".csv is read by no table";
  }
}

TEST(GameBlueprintsTest, RegistersEveryTableClassOfTheGame) {
  // Registration fills the family read below. The tests that need it call it themselves, so they
  // also work when run alone, and repeated calls in one process must do no harm.
  RegisterGameBlueprints();
  std::set<std::string> registered;
  // The loader reads what its family lists (the installer binds the same).
  for (const auto& type : corbelin::blueprint::BlueprintTableFamily::Types()) registered.insert(type.shortName);
  // The class names come from scanning the sources for the two reader bases, by row and by column,
  // so a new table class is noticed even if nobody added it to a list.
  const std::set<std::string> declared =
      test_support::ClassesDerivingFrom("pellucor", "corbelin::blueprint::GenericBlueprintReaderBy(?:Row|Col)<");
  // Guards the loop below, which would pass without checking anything if the scan found no
  // classes.
  ASSERT_GE(declared.size(), PellucorBlueprintTables::kCount);
  for (const auto& name : declared) EXPECT_TRUE(registered.contains(name)) << name << " is not registered";
}

// The loader reads only the tables of its own family, not every bound one.
TEST(GameBlueprintsTest, EveryTableOfTheGameIsReadByTheLoader) {
  RegisterGameBlueprints();
  // Compared by type id here, not by the short name used in the test above.
  std::set<platform::TypeId> loaded;
  for (const auto& type : corbelin::blueprint::BlueprintTableFamily::Types()) loaded.insert(type.id);
  PellucorBlueprintTables::ForEach([&]<class T>() {
    EXPECT_TRUE(loaded.contains(platform::TypeIdOf<T>())) << T::kBlueprintReader.DataPath << " is not loaded";
  });
}

TEST(ColorConverterTest, ReadsHtmlColoursAndTurnsAnythingElseIntoTransparentBlack) {
  const ColorConverter converter;
  // 0x33 is 51, and 51 / 255 is 0.2. The short forms double a digit, so the 3 in #F03 means 33 and
  // gives this same value.
  const float third = 0x33 / 255.0F;
  struct Case {
    const char* text;
    platform::Color expected;
  };
  // Three, four, six or eight hex digits are accepted in either case, with spaces around them
  // ignored, and a missing alpha means opaque. Colour names work in any case, but gold is not
  // among the known ones. Five digits, a missing # or a non-hex letter give clear, without an
  // error.
  const Case cases[] = {
      {"#FF0000", {1.0F, 0.0F, 0.0F, 1.0F}},
      {"#00ff0033", {0.0F, 1.0F, 0.0F, third}},
      {"#F03", {1.0F, 0.0F, third, 1.0F}},
      {"#F033", {1.0F, 0.0F, third, third}},
      {" #000000 ", {0.0F, 0.0F, 0.0F, 1.0F}},
      {"red", {1.0F, 0.0F, 0.0F, 1.0F}},
      {"Magenta", {1.0F, 0.0F, 1.0F, 1.0F}},
      {"", platform::Color::Clear()},
      {"gold", platform::Color::Clear()},
      {"#GG0000", platform::Color::Clear()},
      {"#12345", platform::Color::Clear()},
      {"FF0000", platform::Color::Clear()},
      {"#", platform::Color::Clear()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(converter.ConvertFromString(c.text), c.expected);
  }
}

TEST(ColorConverterTest, WritesTextThatReadsBackToTheSameColour) {
  const ColorConverter converter;
  // Half of 255 is 127.5, which rounds up to 128, written as 80. The alpha is written even when it
  // is opaque.
  EXPECT_EQ(converter.ConvertToString({1.0F, 0.5F, 0.0F, 1.0F}), "#FF8000FF");
  EXPECT_EQ(converter.ConvertToString({2.0F, -1.0F, 0.0F, 0.0F}), "#FF000000");  // out-of-range channels clamp
  // The samples have eight upper-case digits because the writer produces that form; a short or
  // lower-case text would come back spelled differently.
  for (const char* text : {"#12AB34CD", "#FFFFFF00", "#00000080"}) {
    EXPECT_EQ(converter.ConvertToString(converter.ConvertFromString(text)), text);
  }
}

TEST(DailyRewardCustomViewDataTest, ColourCellsUseTheRegisteredConverter) {
  // The converter has to be registered before the parse, since the colour cells are converted
  // while the table is read.
  testing::RegisterColorConverter();
  DailyRewardCustomViewDataBlueprint table;
  // The last row has an empty Day, so it adds a second reward to day 1 instead of starting a new
  // record. The word sunset is no known colour and turns into clear without failing the table.
  table.DeserializeFromCsv(
      "Day,BgColor,BgShadowColor,MaskColor,CustomSprite,MaskPixelPerUnit,RewardId,ShowRawImage,ShowClaimPopup\n"
      "1,#FFE8B3,sunset,red,pack_1,1.5,Coin,FALSE,FALSE\n"
      ",,,,,,skin_siamese,TRUE,TRUE\n");
  const auto& day = table[1];
  EXPECT_EQ(day.BgColor, (platform::Color{1.0F, 0xE8 / 255.0F, 0xB3 / 255.0F, 1.0F}));
  EXPECT_EQ(day.BgShadowColor, platform::Color::Clear());
  EXPECT_EQ(day.MaskColor, platform::Color::Red());
  EXPECT_EQ(day.MaskPixelPerUnit, 1.5F);
  ASSERT_EQ(day.RewardItems.Count(), 2U);
  EXPECT_TRUE(day.RewardItems.At("skin_siamese").ShowClaimPopup);
  EXPECT_FALSE(day.RewardItems.At("Coin").ShowRawImage);
}

TEST(GameplayMiscParamTest, ReadsItsMembersAndSkipsRowsNamingNoMember) {
  GameplayMiscParamBlueprint sheet;
  // The sheet has one member per row, matched by the Id cell. The value oops is never converted,
  // because its row names no member. Quotes keep the commas inside one cell, which then splits
  // into a list, or into key:value pairs for the map.
  sheet.DeserializeFromCsv(
      "Id,Value\n"
      "MonthToAdd,3\n"
      "NoSuchMember,oops\n"
      "LevelShowRatingPopup,\"6,16\"\n"
      "StarToCurrencyReward,\"1:20,2:40\"\n"
      "CatDanceTime,2.5\n");
  EXPECT_EQ(sheet.MonthToAdd, 3);
  EXPECT_EQ(sheet.LevelShowRatingPopup, (std::vector<std::int32_t>{6, 16}));
  EXPECT_EQ(sheet.StarToCurrencyReward, (std::map<std::int32_t, std::int32_t>{{1, 20}, {2, 40}}));
  EXPECT_EQ(sheet.CatDanceTime, 2.5F);
  EXPECT_EQ(sheet.PiggyBankCapacity, 0);  // not named: stays zero
}

TEST(FtcLevelDataTest, PastTheLastLevelTheLastRowHolds) {
  FtcLevelDataBlueprint table;
  std::string csv = "Id,QuestionType,QuestionId,InitStarveStat,MaxStarveStat,InitDirtyStat,MaxDirtyStat,FoodTex\n";
  // Level 3 is left out on purpose, so the cases can tell a gap from a level past the end.
  for (int level : {1, 2, 4, 5}) csv += fmt::format("{},None,,10,50,100,100,tex_{}\n", level, level);
  table.DeserializeFromCsv(csv);
  struct Case {
    int level;
    int row;  // 0: the missing-id error
  };
  // Levels 6 and 25 lie past the last row and get row 5. Level 3 falls in the gap, and 0 and -1
  // lie before the first row, so these raise the error instead of borrowing a neighbour's row.
  const Case cases[] = {{1, 1}, {4, 4}, {5, 5}, {6, 5}, {25, 5}, {3, 0}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    if (c.row == 0) {
      EXPECT_THROW(table.GetDataByIdOrLast(c.level), BlueprintInvalidDataError);
    } else {
      EXPECT_EQ(table.GetDataByIdOrLast(c.level).FoodTex, fmt::format("tex_{}", c.row));
    }
  }
  // With no rows there is no last one to fall back on, so the lookup fails here too.
  FtcLevelDataBlueprint empty;
  EXPECT_THROW(empty.GetDataByIdOrLast(2), BlueprintInvalidDataError);
}

TEST(FtcLevelDataTest, AQuestionTypeOutsideItsNamesFailsTheTable) {
  FtcLevelDataBlueprint table;
  // The row has the same shape as the valid ones above apart from Riddle, so the question type is
  // what makes the read throw. An unknown name is not replaced by a default, unlike an unknown
  // colour.
  EXPECT_THROW(table.DeserializeFromCsv("Id,QuestionType,QuestionId,InitStarveStat,MaxStarveStat,InitDirtyStat,"
                                        "MaxDirtyStat,FoodTex\n2,Riddle,,10,50,100,100,tex\n"),
               corbelin::blueprint::BlueprintError);
}

}  // namespace
}  // namespace pellucor

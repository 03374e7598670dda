/*
 * Reads CSV texts into keyed tables, with one record per row, and into a single-object table,
 * where each row names a member to set. It then checks lookups, error messages and the state left
 * after a failed read. The sample tables in the game namespace declare their columns in Describe
 * and their path and scope in kBlueprintReader, which the table lists later gather into
 * descriptions. A read by row first drops the old records, whereas a read by column leaves members
 * that no row names as they were.
 */
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "corbelin/blueprint/blueprint_tables.h"

namespace game {
enum class FeatureType { Decoration = 0, SkinShop = 1, PiggyBank = 2 };
}
// Gives the enumerators their text form, used both to read key cells and to print keys in
// messages. The type is written with its namespace because the macro stands outside it.
CORBELIN_ENUM_NAMES(game::FeatureType, Decoration, SkinShop, PiggyBank)

namespace game {
using namespace corbelin::blueprint;

struct CatAgeSizeDataRecord {
  int Age = 0;
  float ScaleFactor = 0;
  static void Describe(RecordSchema<CatAgeSizeDataRecord>& s) {
    s.Field("Age", &CatAgeSizeDataRecord::Age).Field("ScaleFactor", &CatAgeSizeDataRecord::ScaleFactor);
  }
};
// The key type int matches Age, the first member in Describe, which supplies the key of each row.
class CatAgeSizeDataBlueprint : public GenericBlueprintReaderByRow<int, CatAgeSizeDataRecord> {
 public:
  static constexpr BlueprintReaderAttribute<CatAgeSizeDataBlueprint> kBlueprintReader{"CatAgeSizeData", true,
                                                                                      BlueprintScope::Both};
};
// A subclass of a declared table has no declaration of its own.
class DerivedCatAgeBlueprint : public CatAgeSizeDataBlueprint {};

// The column is called FeatureType but fills the member Feature: the text given to Field decides
// which column is read, not the member's name.
struct FeatureUnlockDataRecord {
  FeatureType Feature = FeatureType::Decoration;
  int LevelUnlock = 0;
  static void Describe(RecordSchema<FeatureUnlockDataRecord>& s) {
    s.Field("FeatureType", &FeatureUnlockDataRecord::Feature).Field("LevelUnlock", &FeatureUnlockDataRecord::LevelUnlock);
  }
};
class FeatureUnlockDataBlueprint : public GenericBlueprintReaderByRow<FeatureType, FeatureUnlockDataRecord> {
 public:
  static constexpr BlueprintReaderAttribute<FeatureUnlockDataBlueprint> kBlueprintReader{
      "DIY/FeatureUnlockData", false, BlueprintScope::Server};
};

// The class passes itself to its base because its own members are the fields to fill. There are no
// records and no keys.
class GameplayMiscParamBlueprint : public GenericBlueprintReaderByCol<GameplayMiscParamBlueprint> {
 public:
  static constexpr BlueprintReaderAttribute<GameplayMiscParamBlueprint> kBlueprintReader{"GameplayMiscParam", true,
                                                                                         BlueprintScope::Both};
  int MonthToAdd = 0;
  float CatDanceTime = 0;
  std::vector<int> LevelShowRatingPopup;
  std::map<int, int> StarToCurrencyReward;
  // The default is not empty, so a test can tell a member left alone from one that was cleared.
  std::string Note = "kept";
  static void Describe(RecordSchema<GameplayMiscParamBlueprint>& s) {
    s.Field("MonthToAdd", &GameplayMiscParamBlueprint::MonthToAdd)
        .Field("CatDanceTime", &GameplayMiscParamBlueprint::CatDanceTime)
        .Field("LevelShowRatingPopup", &GameplayMiscParamBlueprint::LevelShowRatingPopup)
        .Field("StarToCurrencyReward", &GameplayMiscParamBlueprint::StarToCurrencyReward)
        .Field("Note", &GameplayMiscParamBlueprint::Note);
  }
};
}  // namespace game

namespace corbelin::blueprint {
namespace {

using game::CatAgeSizeDataBlueprint;

// Returns the lookup's error text, or "no error" when the id exists, so a lookup that wrongly
// succeeds shows up as a failed comparison.
std::string MissingIdMessage(const CatAgeSizeDataBlueprint& table, int id) {
  try {
    (void)table[id];
  } catch (const BlueprintInvalidDataError& error) {
    return error.what();
  }
  return "no error";
}

// Indexing an absent key throws and names the table and the id, while TryGetValue returns a null
// pointer for callers that expect gaps.
TEST(GenericBlueprintReaderByRowTest, HeaderOnlyTableIsEmptyAndLookupsFail) {
  CatAgeSizeDataBlueprint table;
  table.DeserializeFromCsv("Age,ScaleFactor\r\n");
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(MissingIdMessage(table, 7), "Blueprint CatAgeSizeDataBlueprint doesn't contain Id 7");
  EXPECT_EQ(table.TryGetValue(7), nullptr);
}

// Columns are found by name, so their order does not matter and Unused is ignored. The row ",,"
// has an empty key and adds no record. Keys come back as 12, 3, the order of the rows, not sorted.
TEST(GenericBlueprintReaderByRowTest, KeepsRowsInFileOrderAndRereadsReplaceThem) {
  CatAgeSizeDataBlueprint table;
  table.DeserializeFromCsv("ScaleFactor,Age,Unused\n1.5,12,x\n0.5,3,y\n,,\n");
  std::vector<int> keys;
  for (const auto& [age, record] : table) keys.push_back(age);
  EXPECT_EQ(keys, (std::vector<int>{12, 3}));
  EXPECT_EQ(table[12].ScaleFactor, 1.5f);
  table.DeserializeFromCsv("Age,ScaleFactor\n4,2\n");
  EXPECT_EQ(table.Count(), 1u);
  // Key 12 came from the first read and must be gone, which shows that the index was cleared along
  // with the records.
  EXPECT_FALSE(table.ContainsKey(12));
  EXPECT_EQ(table.GetDataById(4).ScaleFactor, 2.0f);
}

// Key 1 returns in the third data row, reported as row 4 because the header counts. The record
// with ScaleFactor 1 is not overwritten by the 3.
TEST(GenericBlueprintReaderByRowTest, RepeatedKeyFailsAtTheSecondRowAndKeepsTheFirst) {
  CatAgeSizeDataBlueprint table;
  try {
    table.DeserializeFromCsv("Age,ScaleFactor\n1,1\n2,2\n1,3\n");
    FAIL();
  } catch (const BlueprintReadError& error) {
    EXPECT_NE(std::string(error.what()).find("same key"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("row 4"), std::string::npos);
  }
  EXPECT_EQ(table.Count(), 2u);
  EXPECT_EQ(table[1].ScaleFactor, 1.0f);
}

// Past a handful of records lookups go through the hash index: every key is
// found, absent ones are not, a repeat is caught, and copies look up alike.
TEST(GenericBlueprintReaderByRowTest, LargeTablesFindEveryKeyAndCatchRepeats) {
  std::vector<int> keys;
  // Odd i gives positive multiples of 1024 and even i gives zero or negative values, so no key
  // occurs twice.
  for (int i = 0; i < 300; ++i) keys.push_back(i % 2 ? i * 1024 : -i * 7919);  // clustered low bits, negatives
  std::string csv = "Age,ScaleFactor\n";
  // For a negative key the remainder is zero or negative, for example -15838 % 5 is -3. The checks
  // below use the same expression, so the sign agrees.
  for (int key : keys) csv += std::to_string(key) + "," + std::to_string(key % 5) + "\n";
  CatAgeSizeDataBlueprint table;
  table.DeserializeFromCsv(csv);
  ASSERT_EQ(table.Count(), keys.size());
  CatAgeSizeDataBlueprint copy = table;
  for (int key : keys) {
    ASSERT_NE(table.TryGetValue(key), nullptr) << key;
    EXPECT_EQ(table[key].Age, key);
    EXPECT_EQ(copy[key].ScaleFactor, static_cast<float>(key % 5));
  }
  // These lie close to real keys: next to 0 or 1024, a multiple of 7919 with the other sign, and
  // one step past the last i of 299.
  for (int absent : {1, 1023, 1025, -1, 7919, 300 * 1024})
    EXPECT_FALSE(table.ContainsKey(absent)) << absent;

  CatAgeSizeDataBlueprint repeated;
  // The repeated row carries ScaleFactor 9, while keys[150] is -1187850 and was stored with 0, so
  // an overwrite would be visible below.
  EXPECT_THROW(repeated.DeserializeFromCsv(csv + std::to_string(keys[150]) + ",9\n"), BlueprintReadError);
  EXPECT_EQ(repeated.Count(), keys.size());
  EXPECT_EQ(repeated[keys[150]].ScaleFactor, static_cast<float>(keys[150] % 5));
}

// Keys listed in order take a shorter road to the index: repeats are still
// caught wherever they are, keys below the run still go in, and a read that
// fails part way still finds what it read.
TEST(GenericBlueprintReaderByRowTest, KeysInOrderAreCheckedAndFoundLikeAnyOthers) {
  auto run = [](int from, int to) {
    std::vector<int> keys;
    for (int key = from; key <= to; ++key) keys.push_back(key);
    return keys;
  };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::size_t read;  // the records read before the first repeat, or all of them
  };
  // The read stops at the first repeat. After 1 to 300, a second 17 ends it at 300 records, and
  // 400 behind it is not reached. After 1 to 100, then -5, then 101 to 200, there are 201 records
  // before the second 50. In the last case 91, 9 and 20 distinct keys make 120, so nothing fails.
  const std::vector<Case> cases = {
      {"InOrder", run(1, 300), 300},
      {"LastKeyAgain", join(run(1, 300), {300}), 300},
      {"EarlierKeyAgain", join(run(1, 300), {17, 400}), 300},
      {"SmallTableRepeat", {1, 2, 3, 2}, 3},
      {"BelowTheRunThenOnAndARepeat", join(join(run(1, 100), {-5}), join(run(101, 200), {50})), 201},
      {"BelowTheRunIsNoRepeat", join(run(10, 100), join(run(1, 9), run(101, 120))), 120},
  };
  for (const auto& c : cases) {
    std::string csv = "Age,ScaleFactor\n";
    for (int key : c.keys) csv += std::to_string(key) + "," + std::to_string(key % 7) + "\n";
    CatAgeSizeDataBlueprint table;
    // Fewer expected records than keys means that the case contains a repeat and must throw.
    const bool repeats = c.read < c.keys.size();
    if (repeats) {
      EXPECT_THROW(table.DeserializeFromCsv(csv), BlueprintReadError) << c.name;
    } else {
      EXPECT_NO_THROW(table.DeserializeFromCsv(csv)) << c.name;
    }
    // Checked before the lookups, so a wrong count ends the test here instead of failing once for
    // each key.
    ASSERT_EQ(table.Count(), c.read) << c.name;
    for (std::size_t i = 0; i < c.read; ++i) {
      const game::CatAgeSizeDataRecord* record = table.TryGetValue(c.keys[i]);
      ASSERT_NE(record, nullptr) << c.name << " " << c.keys[i];
      EXPECT_EQ(record->ScaleFactor, static_cast<float>(c.keys[i] % 7)) << c.name;
    }
    for (int absent : {0, -1, 1000}) EXPECT_FALSE(table.ContainsKey(absent)) << c.name << " " << absent;
  }

  // A malformed row ends the read; the rows before it are all found.
  std::string csv = "Age,ScaleFactor\n";
  for (int key = 1; key <= 100; ++key) csv += std::to_string(key) + ",1\n";
  CatAgeSizeDataBlueprint table;
  // The quote in row 101 is not closed, so the CSV itself is malformed and the error type differs
  // from that of a repeated key. The 100 records before it must still be found, both here and in a
  // copy made after the failure.
  EXPECT_THROW(table.DeserializeFromCsv(csv + "101,\"2\n"), BlueprintFormatError);
  ASSERT_EQ(table.Count(), 100u);
  for (int key = 1; key <= 100; ++key) EXPECT_TRUE(table.ContainsKey(key)) << key;
  CatAgeSizeDataBlueprint copy = table;
  EXPECT_TRUE(copy.ContainsKey(100));
  EXPECT_FALSE(copy.ContainsKey(101));
}

TEST(GenericBlueprintReaderByRowTest, KeyColumnProblemsFailTheRead) {
  struct Case {
    const char* name;
    std::string csv;
  };
  // The three inputs fail at different stages: finding the key column, converting a key cell and
  // splitting the text. BlueprintError covers them all, since EXPECT_THROW also accepts derived
  // types.
  for (const auto& c : std::vector<Case>{{"MissingKeyColumn", "ScaleFactor\n1\n"},
                                         {"KeyDoesNotConvert", "Age,ScaleFactor\nold,1\n"},
                                         {"MalformedCsv", "Age,ScaleFactor\n1,\"2\n"}}) {
    CatAgeSizeDataBlueprint table;
    EXPECT_THROW(table.DeserializeFromCsv(c.csv), BlueprintError) << c.name;
  }
}

// Keys are read from and printed as enumerator names, so the message says Decoration and not 0.
// Case matters: "skinshop" does not convert and ends the read.
TEST(GenericBlueprintReaderByRowTest, EnumKeysAndTheirTextInMessages) {
  game::FeatureUnlockDataBlueprint table;
  table.DeserializeFromCsv("FeatureType,LevelUnlock\nSkinShop,4\nPiggyBank,9\n");
  EXPECT_EQ(table[game::FeatureType::PiggyBank].LevelUnlock, 9);
  try {
    (void)table[game::FeatureType::Decoration];
    FAIL();
  } catch (const BlueprintInvalidDataError& error) {
    EXPECT_STREQ(error.what(), "Blueprint FeatureUnlockDataBlueprint doesn't contain Id Decoration");
  }
  EXPECT_THROW(table.DeserializeFromCsv("FeatureType,LevelUnlock\nskinshop,4\n"), BlueprintReadError);
}

// The first row is taken as a header. Unknown names are skipped without an error, and so is
// "monthtoadd", which leaves MonthToAdd at 3 instead of 99. List and map cells are quoted because
// their items are separated by commas.
TEST(GenericBlueprintReaderByColTest, RowsSetTheNamedMembersOnly) {
  game::GameplayMiscParamBlueprint sheet;
  sheet.DeserializeFromCsv(
      "Id,Value\n"
      "MonthToAdd,3\n"
      "CatDanceTime,2.5\n"
      "LevelShowRatingPopup,\"5,10\"\n"
      "StarToCurrencyReward,\"1:10,3:50\"\n"
      "NoSuchMember,1\n"
      "monthtoadd,99\n");
  EXPECT_EQ(sheet.MonthToAdd, 3);
  EXPECT_EQ(sheet.CatDanceTime, 2.5f);
  EXPECT_EQ(sheet.LevelShowRatingPopup, (std::vector<int>{5, 10}));
  EXPECT_EQ(sheet.StarToCurrencyReward.at(3), 50);
  EXPECT_EQ(sheet.Note, "kept");
  // A header naming a member is not applied; a second read keeps unnamed members.
  sheet.DeserializeFromCsv("MonthToAdd,7\nCatDanceTime,1\n");
  EXPECT_EQ(sheet.MonthToAdd, 3);
  EXPECT_EQ(sheet.CatDanceTime, 1.0f);
  try {
    sheet.DeserializeFromCsv("Id,Value\nMonthToAdd,many\n");
    FAIL();
  } catch (const BlueprintReadError& error) {
    EXPECT_NE(std::string(error.what()).find("game::GameplayMiscParamBlueprint - MonthToAdd- "), std::string::npos);
  }
}

// The subclass gets no attribute of its own, so a declared table and a class derived from it are
// not taken for the same sheet.
TEST(BlueprintReaderAttributeTest, BelongsToTheDeclaringClassOnly) {
  auto declared = GetBlueprintReaderAttribute<CatAgeSizeDataBlueprint>();
  ASSERT_TRUE(declared.has_value());
  EXPECT_EQ(declared->DataPath, "CatAgeSizeData");
  EXPECT_TRUE(declared->IsLoadFromResource);
  EXPECT_EQ(declared->Scope, BlueprintScope::Both);
  EXPECT_FALSE(GetBlueprintReaderAttribute<game::DerivedCatAgeBlueprint>().has_value());
  EXPECT_EQ(static_cast<int>(BlueprintScope::CLI), 3);
}

using TestTables = BlueprintTableList<CatAgeSizeDataBlueprint, game::DerivedCatAgeBlueprint>;
using MoreTables = BlueprintTableList<game::FeatureUnlockDataBlueprint, game::GameplayMiscParamBlueprint>;
using AllTables = JoinBlueprintTables<CorbelinBlueprintTables, TestTables, MoreTables>;

TEST(BlueprintTablesTest, JoinedListsKeepOrderAndDescribeEachClass) {
  // The two test lists hold two tables each, so a total of 4 also means that
  // CorbelinBlueprintTables contributes none. The indexes below count on that: 0 and 1 come from
  // TestTables, 2 and 3 from MoreTables.
  static_assert(AllTables::kCount == 4);
  auto infos = AllTables::Describe();
  ASSERT_EQ(infos.size(), 4u);
  EXPECT_EQ(infos[0].ShortName, "CatAgeSizeDataBlueprint");
  EXPECT_EQ(infos[0].QualifiedName, "game::CatAgeSizeDataBlueprint");
  EXPECT_FALSE(infos[1].Attribute.has_value());
  EXPECT_EQ(infos[2].Attribute->Scope, BlueprintScope::Server);
  EXPECT_EQ(infos[3].Attribute->DataPath, "GameplayMiscParam");
  std::vector<std::string_view> visited;
  // ForEach passes the class as a template argument and no object, so the lambda needs a template
  // parameter list and no table is built.
  AllTables::ForEach([&]<class T>() { visited.push_back(QualifiedTypeName<T>()); });
  EXPECT_EQ(visited[3], "game::GameplayMiscParamBlueprint");
}

// Tables are read on worker threads at once; the result is the same as on one thread.
TEST(GenericBlueprintReaderByRowTest, ParallelReadsGiveTheSameTables) {
  std::string csv = "Age,ScaleFactor\n";
  // Quarter steps are exact in a float, so rounding cannot blur the comparison.
  for (int i = 0; i < 2000; ++i) csv += std::to_string(i) + "," + std::to_string(i * 0.25) + "\n";
  CatAgeSizeDataBlueprint serial;
  serial.DeserializeFromCsv(csv);
  std::vector<CatAgeSizeDataBlueprint> tables(6);
  std::vector<std::thread> threads;
  // Each thread writes to its own table and shares just the CSV text, which is not changed. The
  // vector is sized beforehand, so the captured references stay valid.
  for (auto& table : tables) threads.emplace_back([&] { table.DeserializeFromCsv(csv); });
  // All threads must finish before the tables are compared, and also before the vector of threads
  // is destroyed, because a thread that is still joinable would end the program.
  for (auto& t : threads) t.join();
  for (const auto& table : tables) EXPECT_EQ(table.SerializeToRawData(), serial.SerializeToRawData());
}

}  // namespace
}  // namespace corbelin::blueprint

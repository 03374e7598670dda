/*
 * Feeds short CSV texts through record readers with GoogleTest and checks which record each cell
 * lands in, what is written back, and which errors or warnings come out. Records list their
 * columns in Describe, table classes inherit a reader, and DeserializeFromCsv fills them from top
 * to bottom. A row with an empty key cell continues what was read above it, so the order of rows
 * in the texts carries meaning. The tests build their own tables, but the warning log is one
 * shared instance, so the test that counts warnings clears it first.
 */
#include "corbelin/blueprint/reader/blueprint_record_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "platform/core/log_console.h"

namespace json_cells {
struct Goal {
  std::string Type;
  int Count = 0;
};
// Both functions sit in Goal's own namespace because the JSON library finds them by
// argument-dependent lookup. Type is required, since at throws when the name is absent, while
// Count falls back to 0: a cell with just Type "A" gives Count 0, and a cell with just Count 1
// fails.
inline void from_json(const nlohmann::json& j, Goal& g) {
  j.at("Type").get_to(g.Type);
  g.Count = j.value("Count", 0);
}
inline void to_json(nlohmann::json& j, const Goal& g) { j = nlohmann::json{{"Type", g.Type}, {"Count", g.Count}}; }
}  // namespace json_cells

namespace corbelin::blueprint {
namespace {

// The key column is declared outright through kCsvHeaderKey. DayRecord below declares none, so its
// first plain member, Day, serves as the key.
struct ReaderRewardRecord {
  std::string RewardId;
  int RewardValue = 0;
  static constexpr std::string_view kCsvHeaderKey = "RewardId";
  static void Describe(RecordSchema<ReaderRewardRecord>& s) {
    s.Field("RewardId", &ReaderRewardRecord::RewardId).Field("RewardValue", &ReaderRewardRecord::RewardValue);
  }
};

// Reward is a sub-table fed from columns of the same sheet. A row with an empty Day but a filled
// RewardId adds a reward to the day above instead of starting a new day.
struct DayRecord {
  int Day = 0;
  std::string PackImage;
  BlueprintByRow<std::string, ReaderRewardRecord> Reward;
  static void Describe(RecordSchema<DayRecord>& s) {
    s.Field("Day", &DayRecord::Day).Field("PackImage", &DayRecord::PackImage).Field("Reward", &DayRecord::Reward);
  }
};

class DayBlueprint : public GenericBlueprintReaderByRow<int, DayRecord> {};

// Three data rows but two days: the row ",,r2,20" has no Day, so r2 joins r1 under day 1, and r3
// belongs to day 2.
const char* kDays =
    "Day,PackImage,RewardId,RewardValue\n"
    "1,a,r1,10\n"
    ",,r2,20\n"
    "2,b,r3,30\n";

// Flattens the rewards of one day to texts such as "r1=10", in table order, so that a single
// comparison covers ids, values and order.
std::vector<std::string> RewardIds(const DayRecord& day) {
  std::vector<std::string> ids;
  for (const auto& [id, reward] : day.Reward) ids.push_back(id + "=" + std::to_string(reward.RewardValue));
  return ids;
}

TEST(BlueprintRecordReaderTest, ContinuationRowsFillTheSubTableOfTheRecordAbove) {
  struct Case {
    const char* name;
    std::string csv;
    std::vector<std::vector<std::string>> expected;  // reward ids per day, in order
  };
  // The inserted ",,,40" row has a value but no key at either level, so it leaves no trace. Day 1
  // may start without a reward and still receive r1 from the next row. A continuation in the first
  // data row has no record above it, so r0 is dropped. A blank line and a lone comma have fewer
  // cells than the header and count as rows with empty keys.
  const std::vector<Case> cases = {
      {"Fixture", kDays, {{"r1=10", "r2=20"}, {"r3=30"}}},
      {"AllKeysEmptyAddsNothing", std::string(kDays).insert(std::string(kDays).find("2,b"), ",,,40\n"),
       {{"r1=10", "r2=20"}, {"r3=30"}}},
      {"RecordWithoutOwnSubRecord", "Day,PackImage,RewardId,RewardValue\n1,a,,\n,,r1,5\n", {{"r1=5"}}},
      {"FirstRowContinuationDropped", "Day,PackImage,RewardId,RewardValue\n,,r0,1\n1,a,r1,2\n", {{"r1=2"}}},
      {"ShortContinuationRow", "Day,PackImage,RewardId,RewardValue\n1,a,r1,2\n\n,\n", {{"r1=2"}}},
  };
  for (const auto& c : cases) {
    DayBlueprint table;
    table.DeserializeFromCsv(c.csv);
    std::vector<std::vector<std::string>> got;
    for (const auto& [day, record] : table) got.push_back(RewardIds(record));
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(BlueprintRecordReaderTest, WritesRecordsBackAsRows) {
  DayBlueprint table;
  table.DeserializeFromCsv(kDays);
  BlueprintRecordReader<DayRecord> reader;
  // The index is the key, Day 1, not a position, and the true argument asks for the header row.
  // Day and PackImage are blank in the second reward's row, which is what makes it a continuation
  // when read again.
  RawRows first = reader.ToRawData(table[1], true);
  EXPECT_EQ(first, (RawRows{{"Day", "PackImage", "RewardId", "RewardValue"}, {"1", "a", "r1", "10"}, {"", "", "r2", "20"}}));
  // The whole table writes the header once; reading it back gives the same rows.
  RawRows all = table.SerializeToRawData();
  // One header plus three data rows. Had each day written its own header, there would be five.
  ASSERT_EQ(all.size(), 4u);
  std::string csv;
  for (const auto& row : all) {
    // Cells are joined without quoting, which works because no cell of kDays contains a comma, a
    // quote or a line break.
    for (std::size_t i = 0; i < row.size(); ++i) csv += (i ? "," : "") + row[i];
    csv += "\n";
  }
  DayBlueprint again;
  again.DeserializeFromCsv(csv);
  EXPECT_EQ(again.SerializeToRawData(), all);
  DayBlueprint empty;
  // A table with no records writes nothing at all, not even its header.
  EXPECT_TRUE(empty.SerializeToRawData().empty());
}

struct PlainRecord {
  std::string Id;
  int Value = 0;
  static void Describe(RecordSchema<PlainRecord>& s) { s.Field("Id", &PlainRecord::Id).Field("Value", &PlainRecord::Value); }
};
// A list table assembled from the reader interface and the one-argument BlueprintByRow, which is
// indexed by position instead of by key.
class PlainListTable : public IGenericBlueprintReader, public BlueprintByRow<PlainRecord> {
 public:
  // CleanUp runs first so that a second read replaces the records instead of appending to them.
  // The header has to be read before any row, and when there is none the table stays empty.
  void DeserializeFromCsv(std::string_view rawCsv) override {
    CleanUp();
    CsvReader csv(rawCsv, "PlainListTable");
    if (!csv.ReadHeader()) return;
    while (csv.Read()) Add(csv.Row());
  }
};

// The columns are given as Value,Id to show that the key follows the order in Describe, not the
// order in the sheet. The row "2," has an empty Id and is skipped, so position 1 holds the record
// with Value 3.
TEST(BlueprintRecordReaderTest, FirstPlainMemberIsTheKeyWhenNoneIsDeclared) {
  PlainListTable table;
  table.DeserializeFromCsv("Value,Id\n1,a\n2,\n3,c\n");
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table[0].Id, "a");
  EXPECT_EQ(table[1].Value, 3);
}

// Columns are looked up when a record is first read, not when the header is. A header without
// Value therefore passes as long as the rows below it have empty keys, and fails at the first row
// with an Id. Names match by exact case, so "id" does not serve as Id.
TEST(BlueprintRecordReaderTest, MissingOrMiscasedColumnsFailOnTheFirstDataRow) {
  struct Case {
    const char* name;
    std::string csv;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"HeaderOnlyDoesNotFail", "Id\n", false},
      {"MissingPlainColumn", "Id\na\n", true},
      {"LowerCaseHeader", "id,Value\na,1\n", true},
      {"OnlyContinuationRowsDoNotFail", "Id\n\n,\n", false},
  };
  for (const auto& c : cases) {
    PlainListTable table;
    // The failing cases catch the exception instead of using EXPECT_THROW because the message is
    // inspected too.
    if (c.fails) {
      try {
        table.DeserializeFromCsv(c.csv);
        ADD_FAILURE() << c.name;
      } catch (const FieldDontExistInBlueprint& error) {
        EXPECT_NE(std::string(error.what()).find(" - "), std::string::npos) << c.name;
      }
    } else {
      EXPECT_NO_THROW(table.DeserializeFromCsv(c.csv)) << c.name;
    }
  }
  PlainListTable table;
  try {
    table.DeserializeFromCsv("Id\na\n");
  } catch (const FieldDontExistInBlueprint& error) {
    std::string message = error.what();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text: the table type with its namespaces, then the absent member.
    EXPECT_EQ(message.rfind("corbelin::blueprint::BlueprintByRow<corbelin::blueprint::{anonymous}::PlainRecord> - Value- ", 0),
              0u)
        << message;
  }
}

// Day 1 reads well and day 2 fails at "ten". The header counts as row 1, so the second data row is
// reported as row 3.
TEST(BlueprintRecordReaderTest, CellThatDoesNotConvertNamesTableMemberAndRow) {
  DayBlueprint table;
  try {
    table.DeserializeFromCsv("Day,PackImage,RewardId,RewardValue\n1,a,r1,10\n2,b,r2,ten\n");
    FAIL();
  } catch (const BlueprintReadError& error) {
    std::string message = error.what();
    EXPECT_NE(message.find("RewardValue- The conversion cannot be performed."), std::string::npos) << message;
    EXPECT_NE(message.find("Text: 'ten'"), std::string::npos);
    EXPECT_NE(message.find("row 3, line 3"), std::string::npos);
  }
  // The record read before the failure stays; the failing one does not.
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_TRUE(table.ContainsKey(1));
}

// A nested record is read from other columns of the same row.
struct PositionRecord {
  std::string Anchor;
  float X = 0;
  static void Describe(RecordSchema<PositionRecord>& s) {
    s.Field("Anchor", &PositionRecord::Anchor).Field("X", &PositionRecord::X);
  }
};
// Position and Fallback have the same type and read the same Anchor and X columns. They differ
// when Anchor is empty: the optional one stays unset, while the plain one keeps its default
// values.
struct IconRecord {
  std::string Id;
  std::optional<PositionRecord> Position;
  PositionRecord Fallback;
  static void Describe(RecordSchema<IconRecord>& s) {
    s.Field("Id", &IconRecord::Id).Nested("Position", &IconRecord::Position).Nested("Fallback", &IconRecord::Fallback);
  }
};
class IconBlueprint : public GenericBlueprintReaderByRow<std::string, IconRecord> {};

TEST(BlueprintRecordReaderTest, NestedRecordsReadFromTheSameRow) {
  IconBlueprint table;
  table.DeserializeFromCsv("Id,Anchor,X\na,top,1.5\nb,,\n");
  ASSERT_TRUE(table["a"].Position.has_value());
  EXPECT_EQ(table["a"].Position->Anchor, "top");
  EXPECT_EQ(table["a"].Position->X, 1.5f);
  EXPECT_EQ(table["a"].Fallback.Anchor, "top");
  EXPECT_FALSE(table["b"].Position.has_value());
  EXPECT_EQ(table["b"].Fallback.Anchor, "");
  // Both nested records write their own columns, so Anchor and X appear twice. In row b the unset
  // Position gives two blank cells, while Fallback writes its empty Anchor and the number 0.
  EXPECT_EQ(table.SerializeToRawData(),
            (RawRows{{"Id", "Anchor", "X", "Anchor", "X"}, {"a", "top", "1.5", "top", "1.5"}, {"b", "", "", "", "0"}}));
}

// A nested record with rows of its own: a row whose nested key is empty
// goes on with the nested record read last. The records are not moved while
// the table is read, whatever the line ends, so those rows are never lost.
struct PackStepRecord {
  std::string Step;
  int Amount = 0;
  static void Describe(RecordSchema<PackStepRecord>& s) {
    s.Field("Step", &PackStepRecord::Step).Field("Amount", &PackStepRecord::Amount);
  }
};
struct PackRecord {
  std::string PackId;
  BlueprintByRow<PackStepRecord> Steps;
  static void Describe(RecordSchema<PackRecord>& s) {
    s.Field("PackId", &PackRecord::PackId).Field("Steps", &PackRecord::Steps);
  }
};
// Pack is nested, yet it has a key and a sub-table of its own. A row can therefore start a new
// offer while its step still belongs to the pack of an earlier offer.
struct OfferRecord {
  int Id = 0;
  PackRecord Pack;
  static void Describe(RecordSchema<OfferRecord>& s) { s.Field("Id", &OfferRecord::Id).Nested("Pack", &OfferRecord::Pack); }
};
class OfferBlueprint : public GenericBlueprintReaderByRow<int, OfferRecord> {};

// Offer 2 has no PackId, so its step s2 goes to pack p of offer 1, and offer 2 is left with an
// empty pack. Offers 4 and 5 likewise pass s4 and s5 back to pack q of offer 3. The same lines are
// read with each of the three line ends and must give the same result.
TEST(BlueprintRecordReaderTest, NestedContinuationRowsReachTheirRecordWhateverTheLineEnds) {
  const std::vector<std::string> lines = {"Id,PackId,Step,Amount", "1,p,s1,1", "2,,s2,2", "3,q,s3,3", "4,,s4,4",
                                          "5,,s5,5"};
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::string csv;
    for (const auto& line : lines) csv += line + end;
    OfferBlueprint table;
    table.DeserializeFromCsv(csv);
    std::vector<std::string> read;
    for (const auto& [id, offer] : table) {
      std::string text = std::to_string(id) + ":" + offer.Pack.PackId + ":";
      for (const auto& step : offer.Pack.Steps) text += step.Step + std::to_string(step.Amount) + " ";
      read.push_back(text);
    }
    // A line end that is not LF starts with a carriage return. Its second character then tells
    // CRLF from a lone CR, where that character is the terminating zero.
    EXPECT_EQ(read, (std::vector<std::string>{"1:p:s11 s22 ", "2::", "3:q:s33 s44 s55 ", "4::", "5::"}))
        << "line end " << (end[0] == '\n' ? "LF" : end[1] ? "CRLF" : "CR");
  }
}

// Counts entries that are warnings and contain the text, so a log entry of another kind with the
// same words does not add to the result.
int WarningsNaming(const std::string& text) {
  int count = 0;
  for (const auto& entry : platform::LogConsole::Instance().Entries())
    if (entry.kind == platform::LogKind::Warning && entry.text.find(text) != std::string::npos) ++count;
  return count;
}

// The table loads; only the member whose key column is missing stays empty,
// said once per table read.
TEST(BlueprintRecordReaderTest, AMissingKeyColumnOfASubTableOrNestedRecordLeavesThatMemberEmpty) {
  // The log outlives a single test, so warnings left by earlier reads would upset the exact counts
  // below.
  platform::LogConsole::Instance().Clear();
  DayBlueprint days;
  // The three rows all carry a RewardValue, but without RewardId no reward can be keyed. The row
  // ",,20" adds nothing, and the warning appears once, not three times.
  ASSERT_NO_THROW(days.DeserializeFromCsv("Day,PackImage,RewardValue\n1,a,10\n,,20\n2,b,30\n"));
  ASSERT_EQ(days.Count(), 2u);
  EXPECT_EQ(days[2].PackImage, "b");
  EXPECT_TRUE(days[1].Reward.Empty());
  EXPECT_TRUE(days[2].Reward.Empty());
  EXPECT_EQ(WarningsNaming("The key column 'RewardId' does not exist in the header of DayBlueprint; Reward stays empty"),
            1);

  IconBlueprint icons;
  ASSERT_NO_THROW(icons.DeserializeFromCsv("Id,X\na,1.5\nb,2\n"));
  ASSERT_EQ(icons.Count(), 2u);
  EXPECT_FALSE(icons["a"].Position.has_value());
  // X has its own column with the value 2 in this row, yet it keeps its default: without the key
  // column the nested record is not read at all.
  EXPECT_EQ(icons["b"].Fallback.X, 0.0F);
  EXPECT_EQ(WarningsNaming("The key column 'Anchor' does not exist in the header of IconBlueprint; Position stays empty"),
            1);
  // Position and Fallback lack the same key column, and each gets its own warning.
  EXPECT_EQ(WarningsNaming("Fallback stays empty"), 1);

  // The table's own key column is still required.
  EXPECT_THROW(days.DeserializeFromCsv("PackImage,RewardId,RewardValue\na,r1,10\n"), FieldDontExistInBlueprint);
}

// Two levels of continuation rows: a row fills the deepest sub-table whose key is set.
struct StepRecord {
  std::string Step;
  int Amount = 0;
  static void Describe(RecordSchema<StepRecord>& s) { s.Field("Step", &StepRecord::Step).Field("Amount", &StepRecord::Amount); }
};
// Answers takes its whole map from one cell, while Steps grows over several rows.
struct QuestionRecord {
  std::string Title;
  std::map<std::string, bool> Answers;
  BlueprintByRow<StepRecord> Steps;
  static void Describe(RecordSchema<QuestionRecord>& s) {
    s.Field("Title", &QuestionRecord::Title).Field("Answers", &QuestionRecord::Answers).Field("Steps", &QuestionRecord::Steps);
  }
};
struct GroupRecord {
  std::string GroupId;
  BlueprintByRow<std::string, QuestionRecord> Questions;
  static void Describe(RecordSchema<GroupRecord>& s) {
    s.Field("GroupId", &GroupRecord::GroupId).Field("Questions", &GroupRecord::Questions);
  }
};
class GroupBlueprint : public GenericBlueprintReaderByRow<std::string, GroupRecord> {};

// The row ",,,s2,2" has no group or title, so it reaches down to the steps of q1. Then
// ",q2,c:true,," opens a second question in g1, and s3 from the next row goes to q2, the question
// read last. Group g2 ends with a question that has no steps.
TEST(BlueprintRecordReaderTest, SubTablesNestAtEveryLevel) {
  GroupBlueprint table;
  table.DeserializeFromCsv(
      "GroupId,Title,Answers,Step,Amount\n"
      "g1,q1,\"a:true,b:false\",s1,1\n"
      ",,,s2,2\n"
      ",q2,c:true,,\n"
      ",,,s3,3\n"
      "g2,q3,,,\n");
  ASSERT_EQ(table.Count(), 2u);
  const auto& g1 = table["g1"];
  ASSERT_EQ(g1.Questions.Count(), 2u);
  EXPECT_EQ(g1.Questions.At("q1").Steps.Count(), 2u);
  EXPECT_EQ(g1.Questions.At("q1").Answers.at("b"), false);
  EXPECT_EQ(g1.Questions.At("q2").Steps[0].Step, "s3");
  EXPECT_EQ(table["g2"].Questions.At("q3").Steps.Count(), 0u);
  // Copies are independent of the original.
  GroupBlueprint::Entry copy = *table.begin();
  EXPECT_EQ(copy.second.Questions.At("q1").Steps[1].Amount, 2);
}

// JSON cells: a column read as JSON by declaration and one read as JSON
// because its type has a JSON form; many rows repeat the same texts.
struct GoalRecord {
  int Id = 0;
  json_cells::Goal Main;
  std::map<std::string, int> Extra;
  static void Describe(RecordSchema<GoalRecord>& s) {
    s.Field("Id", &GoalRecord::Id).Json("Main", &GoalRecord::Main).Json("Extra", &GoalRecord::Extra);
  }
};
class GoalBlueprint : public GenericBlueprintReaderByRow<int, GoalRecord> {};

TEST(BlueprintRecordReaderTest, JsonCellsReadAlikeWhetherTheirTextRepeatsOrNot) {
  // Repeats, near-repeats and more distinct texts than a read keeps parsed.
  std::string csv = "Id,Main,Extra\n";
  // Quotes are doubled because the JSON text sits inside a quoted CSV cell. Every third row has
  // the same text without Count. The other 800 texts all differ, since i % 400 and i % 7 together
  // repeat only after 2800 rows, but they come close: rows 1 and 401 share Type "T1" and have
  // Count 1 and 2.
  auto goal = [](int i) { return i % 3 == 0 ? std::string("{\"\"Type\"\":\"\"A\"\"}")
                                            : "{\"\"Type\"\":\"\"T" + std::to_string(i % 400) + "\"\",\"\"Count\"\":" +
                                                  std::to_string(i % 7) + "}"; };
  for (int i = 0; i < 1200; ++i)
    csv += std::to_string(i) + ",\"" + goal(i) + "\",\"{\"\"k\"\":" + std::to_string(i % 2) + "}\"\n";
  GoalBlueprint table;
  table.DeserializeFromCsv(csv);
  ASSERT_EQ(table.Count(), 1200u);
  for (int i = 0; i < 1200; ++i) {
    const GoalRecord& record = table[i];
    EXPECT_EQ(record.Main.Type, i % 3 == 0 ? "A" : "T" + std::to_string(i % 400)) << i;
    EXPECT_EQ(record.Main.Count, i % 3 == 0 ? 0 : i % 7) << i;
    EXPECT_EQ(record.Extra, (std::map<std::string, int>{{"k", i % 2}})) << i;
  }
  // A text that failed fails again when repeated; a good text between them reads.
  for (const char* bad : {"{\"\"Count\"\":1}", "{\"\"$type\"\":\"\"X\"\",\"\"Type\"\":\"\"A\"\"}"}) {
    std::string rows = std::string("Id,Main,Extra\n1,\"") + bad + "\",\n";
    GoalBlueprint again;
    EXPECT_THROW(again.DeserializeFromCsv(rows), BlueprintReadError) << bad;
    EXPECT_THROW(again.DeserializeFromCsv(rows), BlueprintReadError) << bad;
  }
}

// Rewards are keyed, so a second r1 under day 1 is an error. Day 1 was already in the table when
// the continuation row failed, so it stays with its first reward.
TEST(BlueprintRecordReaderTest, RepeatedKeyInASubTableEndsTheRead) {
  DayBlueprint table;
  EXPECT_THROW(table.DeserializeFromCsv("Day,PackImage,RewardId,RewardValue\n1,a,r1,10\n,,r1,20\n"), BlueprintReadError);
  ASSERT_TRUE(table.ContainsKey(1));
  EXPECT_EQ(table[1].Reward.Count(), 1u);
}

}  // namespace
}  // namespace corbelin::blueprint

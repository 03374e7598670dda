/*
 * Feeds short CSV texts to CsvReader and checks the cells, the row positions and the errors that
 * come out. ReadAll drives the normal path, ReadHeader first and then Read until it returns false,
 * and the table of CsvCase texts compares its whole result. The other tests use a reader directly,
 * since line numbers, missing cells and views into the text are lost once ReadAll has copied the
 * cells. Malformed texts are read without ReadHeader, so their header line is simply row 1.
 */
#include "corbelin/blueprint/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corbelin/blueprint/blueprint_errors.h"

namespace corbelin::blueprint {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Header first, then every data row, as owned strings.
Rows ReadAll(std::string_view text) {
  CsvReader reader(text, "Test");
  Rows rows;
  // A text with no header yields no rows at all, which is what the Empty and OnlyBom cases expect.
  if (!reader.ReadHeader()) return rows;
  rows.push_back(reader.Header().Names());
  while (reader.Read()) {
    auto& row = rows.emplace_back();
    for (auto cell : reader.Row().Cells()) row.emplace_back(cell);
  }
  return rows;
}

struct CsvCase {
  // Becomes the last part of the test name, so it must be unique in the suite and made of
  // characters googletest accepts there.
  const char* name;
  std::string text;
  Rows expected;
};

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsCells) { EXPECT_EQ(ReadAll(GetParam().text), GetParam().expected); }

// A hash starts a comment just where it is the first character of a line: "#x,y" is dropped, while
// "1,#2" and a quoted "#1" stay data. Comments and blank lines may also come before the header. In
// the byte order mark cases the hex escape ends because "I" is not a hex digit; a header beginning
// with A to F would be swallowed by the escape and need a split literal.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReaderCases,
    ::testing::Values(
        CsvCase{"Lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        CsvCase{"CrLf", "a,b\r\n1,2\r\n3,4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        CsvCase{"LoneCr", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
        CsvCase{"ByteOrderMark", "\xEF\xBB\xBFId,V\n1,2\n", {{"Id", "V"}, {"1", "2"}}},
        CsvCase{"QuotedComma", "a,b\n\"1,2,3\",x\n", {{"a", "b"}, {"1,2,3", "x"}}},
        CsvCase{"DoubledQuotes", "a\n\"say \"\"hi\"\"\"\n", {{"a"}, {"say \"hi\""}}},
        CsvCase{"JsonCell", "a,b\n\"{\"\"k\"\":[1,2]}\",z\n", {{"a", "b"}, {"{\"k\":[1,2]}", "z"}}},
        CsvCase{"EmbeddedNewlines", "a,b\n\"x\r\ny\nz\",w\n", {{"a", "b"}, {"x\r\ny\nz", "w"}}},
        CsvCase{"EmptyCells", "a,b,c\n,,\n", {{"a", "b", "c"}, {"", "", ""}}},
        CsvCase{"EmptyQuoted", "a,b\n\"\",\"\"\n", {{"a", "b"}, {"", ""}}},
        CsvCase{"OnlyQuote", "a\n\"\"\"\"\n", {{"a"}, {"\""}}},
        CsvCase{"TrailingComma", "a,b\n1,\n", {{"a", "b"}, {"1", ""}}},
        CsvCase{"CommentAndBlankLinesSkipped", "#c\na\n\n#x,y\n1\r\n\r\n2\n", {{"a"}, {"1"}, {"2"}}},
        CsvCase{"HashInsideCellIsText", "a,b\n1,#2\n", {{"a", "b"}, {"1", "#2"}}},
        CsvCase{"QuotedHashLineIsData", "a\n\"#1\"\n", {{"a"}, {"#1"}}},
        CsvCase{"SpacesKept", "a,b\n 1 , x \n", {{"a", "b"}, {" 1 ", " x "}}},
        CsvCase{"NoFinalNewline", "a\n1", {{"a"}, {"1"}}},
        CsvCase{"Empty", "", {}},
        CsvCase{"OnlyBom", "\xEF\xBB\xBF", {}},
        CsvCase{"HeaderOnly", "Id,Name\r\n", {{"Id", "Name"}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// An upper bound of the rows, whatever the line ends.
TEST(CsvReaderTest, CountLinesBoundsTheRowsOfEveryLineEnd) {
  struct Case {
    const char* text;
    std::size_t lines;
  };
  // The expected count is the number of line breaks plus one, so a final line end adds an empty
  // last line. In the last text the breaks are \n, \r, \r\n and \r, which makes 4 + 1 = 5: \r\n is
  // one break, \n\r is two.
  for (const auto& c : std::vector<Case>{{"", 1},
                                         {"a", 1},
                                         {"a\nb\n", 3},
                                         {"a\r\nb\r\n", 3},
                                         {"a\rb\rc", 3},
                                         {"a\r\rb\r", 4},
                                         {"a\n\rb\r\n\r", 5}}) {
    EXPECT_EQ(CountLines(c.text), c.lines) << c.text;
    // ReadAll counts the header as a row and blank lines not at all, so the last text gives 2 rows
    // against 5 lines.
    EXPECT_GE(CountLines(c.text), ReadAll(c.text).size()) << c.text;
  }
}

TEST(CsvReaderTest, ShortRowsReadMissingCellsAsEmptyAndTrackLines) {
  CsvReader reader("a,b,c\n\"multi\nline\",2\n3\n", "Test");
  ASSERT_TRUE(reader.ReadHeader());
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Row().Line(), 2u);
  EXPECT_EQ(reader.Row().RowNumber(), 2u);
  EXPECT_EQ(reader.Row().Cell(2), "");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Row().Line(), 4u);
  EXPECT_EQ(reader.Row().Cell(0), "3");
  // An index past the header's three columns also reads as empty instead of failing.
  EXPECT_EQ(reader.Row().Cell(7), "");
  EXPECT_FALSE(reader.Read());
  EXPECT_EQ(reader.Header().IndexOf("b"), 1);
  EXPECT_EQ(reader.Header().IndexOf("B"), -1);
}

TEST(CsvReaderTest, UnquotedCellsAreViewsIntoTheText) {
  std::string text = "a,b\nxy,\"q\"\n";
  CsvReader reader(text, "Test");
  ASSERT_TRUE(reader.ReadHeader());
  ASSERT_TRUE(reader.Read());
  // Offsets in the text: "a,b" and its newline take 0 to 3, so xy starts at 4. The quote sits at 7
  // and q at 8, so a quoted cell is a view too when it has no doubled quotes to undo. The text
  // must therefore outlive the reader and its cells.
  EXPECT_EQ(reader.Row().Cell(0).data(), text.data() + 4);
  EXPECT_EQ(reader.Row().Cell(1).data(), text.data() + 8);
}

struct MalformedCase {
  const char* name;
  std::string text;
  std::size_t row;
  std::size_t line;
  // Counts from 1: in "1,x\"y,3" the bad cell is the second, so 2.
  std::size_t column;
};

class CsvReaderMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CsvReaderMalformed, FailsNamingTableRowAndColumn) {
  const auto& param = GetParam();
  CsvReader reader(param.text, "FtcLevelDataBlueprint");
  try {
    // The loop needs no body, since the exception is what should end it. Read returning false
    // means the text was accepted, and the test then fails.
    while (reader.Read()) {
    }
    FAIL() << "no error";
  } catch (const BlueprintFormatError& error) {
    EXPECT_EQ(error.Table(), "FtcLevelDataBlueprint");
    EXPECT_EQ(error.Row(), param.row);
    EXPECT_EQ(error.Line(), param.line);
    EXPECT_EQ(error.Column(), param.column);
    EXPECT_NE(std::string(error.what()).find("FtcLevelDataBlueprint"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CsvReaderMalformed,
    ::testing::Values(MalformedCase{"UnclosedQuote", "a,b\n1,\"open\n", 2, 2, 2},
                      MalformedCase{"UnclosedQuoteAtEnd", "a\n\"", 2, 2, 1},
                      MalformedCase{"QuoteInsideUnquotedCell", "a,b,c\n1,x\"y,3\n", 2, 2, 2},
                      MalformedCase{"TextAfterClosingQuote", "a,b\n\"x\"y,2\n", 2, 2, 1},
                      MalformedCase{"ErrorAfterMultilineCell", "a,b\n\"1\n2\",3\n4,\"5\"x\n", 3, 4, 2}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corbelin::blueprint

/*
 * Checks the text tables and the locale list behind the Localization class. StringTable::Parse
 * turns CSV text into lookups by locale and key, and Localization finds the files under the
 * resource root, keeps the tables it has read and hands them out by name. Localization and
 * Resources hold process-wide state, so the fixture points them at its own directory and resets
 * both afterwards.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"

namespace platform {
namespace {

TEST(StringTableTest, ReadsQuotedCellsAndAnswersOnlyFilledCellsOfKnownColumns) {
  // The text packs the awkward forms together: a UTF-8 byte order mark, both line endings, a blank
  // line, doubled quotes, a line break inside quotes, a row without a key, and a last row without
  // a line end. The mark must not become part of the first header cell. Its last escape ends
  // because K is no hex digit; a header starting with A to F would be swallowed by it.
  const StringTable table = StringTable::Parse(
      "Data",
      "\xEF\xBB\xBFKey,en-EN,fr-FR\r\n"
      "Hello,Hello,Bonjour\r\n"
      "\r\n"
      "Quote,\"Say \"\"hi\"\", then go\",\n"
      "Lines,\"one\ntwo\",deux\n"
      ",orphan,orphelin\n"
      "Hello,Second,Deuxieme\n"
      "Short,only");
  EXPECT_EQ(table.LocaleCodes(), (std::vector<std::string>{"en-EN", "fr-FR"}));
  struct Case {
    const char* locale;
    const char* key;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"en-EN", "Hello", "Hello"},
      {"fr-FR", "Hello", "Bonjour"},  // a repeated key keeps its first row
      {"en-EN", "Quote", "Say \"hi\", then go"},
      {"fr-FR", "Quote", std::nullopt},  // empty cell
      {"en-EN", "Lines", "one\ntwo"},
      {"en-EN", "Short", "only"},
      {"fr-FR", "Short", std::nullopt},  // row shorter than the header
      {"de-DE", "Hello", std::nullopt},  // no such column
      {"en-EN", "Missing", std::nullopt},
      {"en-EN", "", std::nullopt},
  };
  for (const Case& c : cases) {
    // Comparing optionals separates "no text" from an empty text, so a blank cell must give
    // nullopt, not "".
    EXPECT_EQ(table.GetEntry(c.locale, c.key), c.text) << c.locale << " " << c.key;
  }
}

TEST(StringTableTest, TextThatDoesNotReadThrowsNamingTheTable) {
  // In turn: no header at all, a header without a locale column, and a quote that is never closed.
  for (const char* csv : {"", "Key\nHello\n", "Key,en-EN\nHello,\"open\n"}) {
    try {
      (void)StringTable::Parse("Broken", csv);
      ADD_FAILURE() << "read: " << csv;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos);
    }
  }
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops what an earlier test in the same process left, before the root changes.
    Localization::Reset();
    Resources::SetRoot(dir_.Path());
    std::filesystem::create_directories(dir_.Path() / "Localization");
  }
  void TearDown() override {
    Resources::ResetRoot();
    Localization::Reset();
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(dir_.Path() / "Localization" / name, std::ios::binary) << text;
  }
  TempDir dir_{"localization"};
};

TEST_F(LocalizationTest, LocalesComeFromTheListInOrderAndAnUnreadableListGivesNone) {
  // French stands first to show that file order is kept, not sorted. A missing name gives an empty
  // one, while the missing code further down empties the list.
  Write("Locales.json", R"({"locales": [{"code": "fr-FR", "name": "French"}, {"code": "en-EN"}]})");
  EXPECT_EQ(Localization::AvailableLocales(),
            (std::vector<Locale>{{"fr-FR", "French"}, {"en-EN", ""}}));

  Localization::Reset();
  Write("Locales.json", R"({"locales": [{"name": "no code"}]})");
  EXPECT_TRUE(Localization::AvailableLocales().empty());

  Localization::Reset();
  std::filesystem::remove(dir_.Path() / "Localization" / "Locales.json");
  EXPECT_TRUE(Localization::AvailableLocales().empty());
}

TEST_F(LocalizationTest, TablesAreReadOnceByPlainNameOnly) {
  Write("Data.csv", "Key,en-EN\nHello,Hi\n");
  auto table = Localization::GetTable("Data");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->GetEntry("en-EN", "Hello"), "Hi");
  Write("Data.csv", "Key,en-EN\nHello,Changed\n");
  // Compares pointers: the same table object comes back although the file has changed since.
  EXPECT_EQ(Localization::GetTable("Data"), table);

  // This file exists, so "../Localization/Other" would reach it if the name were simply joined to
  // the path. Null therefore shows that the name was refused, not that nothing was found.
  Write("Other.csv", "Key,en-EN\n");
  for (const char* name : {"", "Missing", "../Localization/Other", "sub/Other", "..", "sub\\Other"}) {
    EXPECT_EQ(Localization::GetTable(name), nullptr) << name;
  }
  Write("Broken.csv", "Key,en-EN\nA,\"open\n");
  // A broken file throws, unlike a missing one, which gives null. The failure is not kept, so the
  // next call reads the mended file.
  EXPECT_THROW((void)Localization::GetTable("Broken"), std::runtime_error);
  Write("Broken.csv", "Key,en-EN\nA,mended\n");
  ASSERT_NE(Localization::GetTable("Broken"), nullptr) << "a table that failed is read again";
}

TEST(LocaleTest, CultureMatchesTheCodeWithoutRegardToCase) {
  const Locale locale{"en-US", "English (US)"};
  EXPECT_TRUE(locale.MatchesCulture("en-US"));
  EXPECT_TRUE(locale.MatchesCulture("EN-us"));
  // The whole code has to match: neither the same language with another region nor the language
  // alone is enough.
  EXPECT_FALSE(locale.MatchesCulture("en-EN"));
  EXPECT_FALSE(locale.MatchesCulture("en"));
  EXPECT_FALSE(locale.MatchesCulture(""));
}

}  // namespace
}  // namespace platform

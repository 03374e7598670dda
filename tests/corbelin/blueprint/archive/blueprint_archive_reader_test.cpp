/*
 * Builds small zip archives in memory, hands them to the archive reader and checks the texts that
 * come back or the reason for a refusal. An accepted archive becomes a map from bare file name to
 * complete text. For refusals a helper turns the exception into its message, so a table of cases
 * can look for the expected wording. The last tests alter raw bytes and set the size limits
 * exactly at and just below the content.
 */
#include "corbelin/blueprint/archive/blueprint_archive_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corbelin/blueprint/archive/zip_builder.h"

namespace corbelin::blueprint {
namespace {

using testing::BuildZip;
using testing::ZipEntry;

// Catches the reader's own error type alone, so any other exception escapes and fails the test.
std::string ErrorOf(const std::string& bytes) {
  try {
    ReadBlueprintArchive(bytes, ".csv");
  } catch (const BlueprintArchiveError& error) {
    return error.what();
  }
  return "no error";
}

TEST(BlueprintArchiveReaderTest, KeysTablesByFileNameAndIgnoresOtherEntries) {
  const std::string bom = "\xEF\xBB\xBFId,Value\nb,2\n";
  // The suffix matches in either case, so "B.CSV" counts as a table, and its key keeps the
  // spelling from the archive.
  const auto map = ReadBlueprintArchive(BuildZip({{"Tables/A.csv", "Id,Value\na,1\n"},
                                                  {"B.CSV", bom},
                                                  {"readme.txt", "not a table"},
                                                  {"Docs/", ""}}),
                                        ".csv");
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("A.csv"), "Id,Value\na,1\n");
  EXPECT_EQ(map.at("B.CSV"), bom);  // the whole text, byte-order mark included
  EXPECT_FALSE(map.contains("Tables/A.csv"));
}

TEST(BlueprintArchiveReaderTest, RefusesUnsafeAndBadArchivesNamingTheEntry) {
  struct Case {
    const char* label;
    std::vector<ZipEntry> entries;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"parent segment", {{"ok.csv", "Id\n1\n"}, {"../evil.csv", "Id\n1\n"}}, "\"../evil.csv\" has a \"..\" segment"},
      {"inner parent segment", {{"Tables/../../evil.csv", "Id\n1\n"}}, "has a \"..\" segment"},
      {"backslash parent segment", {{"Tables\\..\\evil.csv", "Id\n1\n"}}, "has a \"..\" segment"},
      {"absolute path", {{"/etc/evil.csv", "Id\n1\n"}}, "\"/etc/evil.csv\" has an absolute path"},
      {"drive letter", {{"C:/evil.csv", "Id\n1\n"}}, "has an absolute path"},
      // Refused whatever its name: an entry that is not a table is no safer.
      {"symbolic link", {{"link.txt", "/etc/passwd", true}}, "\"link.txt\" is a symbolic link"},
      {"one file name twice", {{"X/A.csv", "Id\n1\n"}, {"Y/A.csv", "Id\n2\n"}}, "two tables named \"A.csv\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NE(ErrorOf(BuildZip(c.entries)).find(c.expected), std::string::npos) << ErrorOf(BuildZip(c.entries));
  }
}

TEST(BlueprintArchiveReaderTest, RefusesBytesThatAreNoWholeArchive) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += std::to_string(i * 7919 % 1000) + ",";
  const std::string good = BuildZip({{"A.csv", text}});
  std::string flipped = good;
  // A local header has 30 fixed bytes and the name "A.csv" takes 5, so offset 75 lies 40 bytes
  // into the data.
  flipped[30 + 5 + 40] ^= 0x55;  // inside the compressed data: after the local header and the name
  // The half archive lacks the central directory, which a zip keeps at its end.
  for (const std::string& bytes : {std::string(), std::string("not a zip at all"), good.substr(0, good.size() / 2),
                                   flipped}) {
    EXPECT_NE(ErrorOf(bytes), "no error");
  }
}

TEST(BlueprintArchiveReaderTest, RefusesEntriesBeyondTheLimits) {
  const std::string bytes = BuildZip({{"A.csv", std::string(5000, 'a')}, {"B.csv", std::string(5000, 'b')}});
  // The first limit is for one entry, the second for all together: 5000 and 10000 just fit, and
  // one byte less in either is refused.
  EXPECT_NO_THROW(ReadBlueprintArchive(bytes, ".csv", {5000, 10000}));
  EXPECT_THROW(ReadBlueprintArchive(bytes, ".csv", {4999, 10000}), BlueprintArchiveError);
  EXPECT_THROW(ReadBlueprintArchive(bytes, ".csv", {5000, 9999}), BlueprintArchiveError);
}

}  // namespace
}  // namespace corbelin::blueprint

#include "corbelin/utilities/utils/string_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/utilities/utils/extension_method.h"

namespace corbelin {
namespace {

TEST(StringExtensionTest, ToSnakeCase) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"EventName", "event_name"},
      {"levelStart", "level_start"},
      {"ABTest", "a_b_test"},
      {"Already_Snake", "already__snake"},
      {"", ""},
      {"X", "x"},
      {"level2Start 3", "level2_start 3"},  // digits and spaces kept
      {"snake_case", "snake_case"},
      {"\xC3\x89t\xC3\xA9\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9_\xC3\xA9t\xC3\xA9"},  // ÉtéÉté -> été_été
      {"a\xD0\x9F", "a_\xD0\xBF"},                                                      // aП -> a_п
      {"a\xCE\xA3", "a_\xCF\x83"},                                                      // aΣ -> a_σ
      {"a\xC5\xBB", "a_\xC5\xBC"},                                                      // aŻ -> a_ż
      {"a\xD4\xB1", "a_\xD5\xA1"},                                                      // aԱ -> a_ա (Armenian)
      {"a\xE1\xBA\x9E", "a_\xC3\x9F"},                                                  // aẞ -> a_ß
      {"Level\xC4\xB0nfo", "level_info"},  // İ lower-cases to a plain i on every device
      {"\xC7\x85x", "\xC7\x86x"},       // a title-case letter is lowered but gets no "_"
      {"\xE6\x97\xA5" "A", "\xE6\x97\xA5" "_a"},  // a character without case counts as a position
      {"A\xFF" "Z", "a\xFF" "_z"},                // a malformed byte passes through
  };
  for (const Case& c : cases) EXPECT_EQ(StringExtension::ToSnakeCase(c.input), c.expected) << c.input;
}

TEST(StringExtensionTest, TrimDropsAsciiWhiteSpaceAtBothEndsOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  id \t", "id"}, {"\r\n\v\fa b\n", "a b"}, {"", ""}, {" \t\n", ""}, {"x", "x"},
      {"\xC2\xA0x", "\xC2\xA0x"},  // a UTF-8 no-break space is not ASCII white space
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(StringExtension::Trim(input), expected) << input;
}

TEST(StringExtensionTest, ToJsonUsesCompactDefaults) {
  EXPECT_EQ(StringExtension::ToJson(std::map<std::string, int>{{"a", 1}}), R"({"a":1})");
  EXPECT_EQ(ExtensionMethod::ToJson(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(ExtensionMethod::ToJson(std::string("t\"")), R"("t\"")");
}

}  // namespace
}  // namespace corbelin

/*
 * Checks decoding, encoding, counting and trimming of UTF-8 text by code point.
 */
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf8Test, DecodesEncodesAndCountsCodePoints) {
  const std::string text = "Zo\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xB1";  // "Zoé € 🐱"
  EXPECT_EQ(utf8::Decode(text), (std::vector<char32_t>{U'Z', U'o', 0xE9, U' ', 0x20AC, U' ', 0x1F431}));
  // Seven code points from 13 bytes, as é takes two, € three and the cat four.
  EXPECT_EQ(utf8::Length(text), 7);
  std::string round;
  for (char32_t c : utf8::Decode(text)) utf8::Append(round, c);
  EXPECT_EQ(round, text);
}

TEST(Utf8Test, MalformedBytesReadAsTheReplacementCharacter) {
  // In these cases a bad sequence gives one U+FFFD however many bytes it has, and a following byte
  // that does not belong to it, such as the x, is still read.
  const std::pair<std::string, std::vector<char32_t>> cases[] = {
      {"\xFF", {0xFFFD}},
      {"a\xC3", {U'a', 0xFFFD}},                 // cut short
      {"\xC0\xAF", {0xFFFD}},                    // overlong
      {"\xED\xA0\x80", {0xFFFD}},                // a surrogate
      {"\xE2\x82x", {0xFFFD, U'x'}},             // a missing continuation byte
  };
  for (const auto& [bytes, points] : cases) EXPECT_EQ(utf8::Decode(bytes), points);
}

TEST(Utf8Test, PopBackRemovesOneWholeCodePoint) {
  // The characters take one, two and four bytes, so the text shrinks from 7 bytes to 3, 1 and 0.
  std::string text = "a\xC3\xA9\xF0\x9F\x90\xB1";
  ASSERT_TRUE(utf8::PopBack(text));
  EXPECT_EQ(text, "a\xC3\xA9");
  ASSERT_TRUE(utf8::PopBack(text));
  EXPECT_EQ(text, "a");
  ASSERT_TRUE(utf8::PopBack(text));
  // Empty text has nothing to remove, which PopBack reports as false.
  EXPECT_FALSE(utf8::PopBack(text));
}

}  // namespace
}  // namespace platform

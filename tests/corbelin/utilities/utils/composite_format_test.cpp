/*
 * Checks FormatComposite by passing a format string and arguments and comparing the returned text
 * or the thrown error. A table drives the single-argument overload that takes a vector, and later
 * calls pass the arguments directly. Malformed formats, missing arguments and specifiers that
 * don't suit the argument type must all end in FormatError.
 */
#include "corbelin/utilities/utils/composite_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corbelin {
namespace {

TEST(CompositeFormatTest, NumbersAndTextsByItemFormat) {
  struct Case {
    const char* format;
    FormatArgument arg;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"{0}", 50.417F, "50.417"},
      {"{0}", 2.5, "2.5"},
      {"{0}", std::int64_t{100}, "100"},
      {"+{0}", 10.0F, "+10"},
      {"{0:F2}", 3.14159, "3.14"},
      {"{0:F0}", 2.5, "3"},  // halves away from zero
      {"{0:F2}", 0.125, "0.13"},
      {"{0:F1}", 9.96, "10.0"},
      {"{0:N0}", 1234567.0, "1,234,567"},
      {"{0:N1}", -1234.56, "-1,234.6"},
      {"{0:D3}", std::int64_t{7}, "007"},
      {"{0:X2}", std::int64_t{255}, "FF"},
      {"{0:x}", std::int64_t{171}, "ab"},
      {"{0:P0}", 0.25, "25 %"},
      {"{0:0.0} ms", 16.6667F, "16.7 ms"},
      {"{0:0.} fps", 59.9F, "60 fps"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:#,0}", 12345.0, "12,345"},
      {"{0:000}", 5.0, "005"},
      {"{0,5}|", std::int64_t{42}, "   42|"},
      {"{0,-5}|", std::int64_t{42}, "42   |"},
      {"{{{0}}}", std::string("x"), "{x}"},
      {"Hi {0:F2}", std::string("cat"), "Hi cat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatComposite(c.format, std::vector<FormatArgument>{c.arg}), c.text) << c.format;
  }
  // Items pick arguments by index, not by position in the text: {1} comes first here and takes
  // "of".
  EXPECT_EQ(FormatComposite("{1}/{0}", 3, std::string("of")), "of/3");
  EXPECT_EQ(FormatComposite("{0}", true), "True");
}

TEST(CompositeFormatTest, MalformedFormatsAndMissingArgumentsFail) {
  // In the last format the first closing brace ends the item, so "x}" is left with an unpaired
  // brace.
  for (const char* format : {"{", "}", "{x}", "{0", "{0,a}", "{ 0}", "{0:F}x}"}) {
    EXPECT_THROW(FormatComposite(format, 1), FormatError) << format;
  }
  EXPECT_THROW(FormatComposite("{1}", 1), FormatError);
  // D accepts the integer 7 above but must refuse a double rather than cut it to 1.
  EXPECT_THROW(FormatComposite("{0:D2}", 1.5), FormatError);
  EXPECT_EQ(FormatComposite("no items"), "no items");
}

}  // namespace
}  // namespace corbelin

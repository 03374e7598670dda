#include "frontend/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frontend {
namespace {

// Every character half the size wide, lines 1.2 times the size apart.
const TextMeasure kHalfWidthMeasure{
    [](std::string_view line, int pixels) { return 0.5F * static_cast<float>(pixels * static_cast<int>(line.size())); },
    [](int pixels) { return 1.2F * static_cast<float>(pixels); }};

TEST(TextLayoutTest, WordsWrapAtSpacesAndLineBreaksStay) {
  EXPECT_EQ(WrapAtSpaces("fish for dinner tonight", 60, 10, kHalfWidthMeasure),
            (std::vector<std::string>{"fish for", "dinner", "tonight"}));
  EXPECT_EQ(WrapAtSpaces("one\ntwo  three", 1000, 10, kHalfWidthMeasure),
            (std::vector<std::string>{"one", "two three"}));
  // A word wider than the line gets a line of its own, whole.
  EXPECT_EQ(WrapAtSpaces("a Settings b", 20, 10, kHalfWidthMeasure),
            (std::vector<std::string>{"a", "Settings", "b"}));
}

struct LayoutCase {
  const char* text;
  glm::vec2 box;
  int expectedPixels;
  std::vector<std::string> expectedLines;
};

TEST(TextLayoutTest, TheLargestSizeAtWhichEveryWholeWordFitsIsChosen) {
  const LayoutCase cases[] = {
      // Short text in a large box: the largest size, one line.
      {"Play", {400, 100}, 40, {"Play"}},
      // One word in a narrow box shrinks rather than breaks ("Setti / ngs").
      {"Settings", {48, 46}, 12, {"Settings"}},
      // A sentence in a bubble wraps at spaces and keeps its last words.
      {"Mochi sniffs the air: fish for dinner!", {150, 60}, 16, {"Mochi sniffs the", "air: fish for", "dinner!"}},
      // Two lines at a size where three would not fit down.
      {"Under the garden bench", {150, 80}, 25, {"Under the", "garden bench"}},
  };
  for (const LayoutCase& c : cases) {
    const LaidOutText layout = LayOutText(c.text, c.box, 40, 9, kHalfWidthMeasure);
    EXPECT_EQ(layout.pixels, c.expectedPixels) << c.text;
    EXPECT_EQ(layout.lines, c.expectedLines) << c.text;
    EXPECT_FLOAT_EQ(layout.shrink, 1.0F) << c.text;
    EXPECT_LE(layout.size.x, c.box.x) << c.text;
    EXPECT_LE(layout.size.y, c.box.y) << c.text;
    EXPECT_TRUE(KeepsEveryWord(c.text, layout.lines)) << c.text;
    // One size larger would not fit.
    if (layout.pixels < 40) {
      const int larger = layout.pixels + 1;
      const std::vector<std::string> lines = WrapAtSpaces(c.text, c.box.x, larger, kHalfWidthMeasure);
      float widest = 0.0F;
      for (const std::string& line : lines) widest = std::max(widest, kHalfWidthMeasure.width(line, larger));
      EXPECT_TRUE(widest > c.box.x || kHalfWidthMeasure.lineHeight(larger) * lines.size() > c.box.y) << c.text;
    }
  }
}

TEST(TextLayoutTest, ATextTooLargeAtTheSmallestSizeIsShrunkWholeIntoItsBox) {
  const LaidOutText layout = LayOutText("Extraordinarily", {30, 40}, 40, 9, kHalfWidthMeasure);
  EXPECT_EQ(layout.pixels, 9);
  EXPECT_EQ(layout.lines, std::vector<std::string>{"Extraordinarily"});
  EXPECT_LT(layout.shrink, 1.0F);
  EXPECT_LE(layout.size.x * layout.shrink, 30.0F + 1e-3F);
  EXPECT_LE(layout.size.y * layout.shrink, 40.0F + 1e-3F);
  EXPECT_TRUE(LayOutText("   ", {30, 40}, 40, 9, kHalfWidthMeasure).lines.empty());
}

TEST(TextLayoutTest, KeepingEveryWordMeansNoneIsCutDroppedOrAdded) {
  EXPECT_TRUE(KeepsEveryWord("Wait politely", {"Wait", "politely"}));
  EXPECT_TRUE(KeepsEveryWord("a\nb  c", {"a b", "c"}));
  EXPECT_FALSE(KeepsEveryWord("Settings", {"Setti", "ngs"}));
  EXPECT_FALSE(KeepsEveryWord("fish for dinner", {"fish for din"}));
  EXPECT_FALSE(KeepsEveryWord("Home", {"Home", "Home"}));
}

}  // namespace
}  // namespace frontend

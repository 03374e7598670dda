/*
 * Checks the glyph quads, line data and bounds that LayOutGlyphQuads makes from UTF-8 text at a
 * given size.
 */
#include "platform/ui/text_mesh.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextMeshTest, CharactersAreQuadsOnTheirLinesBaselines) {
  const TextInfo info = LayOutGlyphQuads("ab c\nd\xC3\xA9", 10.0F);  // "é" is one character
  // Eight bytes make seven characters, the line break being one of them. The checks below index up
  // to 6, so a wrong count must stop the test.
  ASSERT_EQ(info.characterCount, 7);
  EXPECT_EQ(info.lineCount, 2);
  EXPECT_EQ(info.characterInfo[2].character, U' ');
  EXPECT_FALSE(info.characterInfo[2].isVisible);
  EXPECT_FALSE(info.characterInfo[4].isVisible);  // the line break
  EXPECT_EQ(info.characterInfo[6].character, U'\u00E9');
  EXPECT_TRUE(info.characterInfo[6].isVisible);
  EXPECT_EQ(info.characterInfo[5].lineNumber, 1);
  EXPECT_FLOAT_EQ(info.characterInfo[5].baseLine, -12.0F);
  // Bottom left, top left, top right, bottom right.
  const auto& v = info.meshInfo[0].vertices;
  // The index is that of the first of the character's four vertices. At size 10 a character is 5
  // wide and reaches from 2 below its baseline to 8 above.
  const auto b = static_cast<std::size_t>(info.characterInfo[1].vertexIndex);
  EXPECT_EQ(v[b], glm::vec3(5, -2, 0));
  EXPECT_EQ(v[b + 1], glm::vec3(5, 8, 0));
  EXPECT_EQ(v[b + 2], glm::vec3(10, 8, 0));
  EXPECT_EQ(v[b + 3], glm::vec3(10, -2, 0));
  EXPECT_FLOAT_EQ(info.lineInfo[0].lineExtentsMax.y, 8.0F);
  EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 5);
  const Bounds bounds = VertexBounds(info);
  // The second baseline at -12 less 2 gives -14. The c ends at x 20, so 25 takes in the place of
  // the line break.
  EXPECT_FLOAT_EQ(bounds.Min().y, -14.0F);
  EXPECT_FLOAT_EQ(bounds.Max().x, 25.0F);
  // A broken sequence counts byte by byte.
  EXPECT_EQ(LayOutGlyphQuads("\xC3", 1.0F).characterCount, 1);
  EXPECT_EQ(LayOutGlyphQuads("", 1.0F).characterCount, 0);
}

}  // namespace
}  // namespace platform

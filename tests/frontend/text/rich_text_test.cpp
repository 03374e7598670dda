/*
 * Checks that colour tags are removed, or turned into terminal colour codes when colours are on.
 */
#include "frontend/text/rich_text.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(RichTextTest, ColourTagsBecomeTerminalColoursOrDisappear) {
  const std::string tagged = "<color=#00FF00>Loaded LD-SoundSetting</color>";
  EXPECT_EQ(RenderColorTags(tagged, false), "Loaded LD-SoundSetting");
  EXPECT_EQ(StripColorTags(tagged), "Loaded LD-SoundSetting");
  // The hex pairs 00, FF and 00 become the decimals 0, 255 and 0.
  EXPECT_EQ(RenderColorTags(tagged, true), "\033[38;2;0;255;0mLoaded LD-SoundSetting\033[0m");
  // A tag whose colour is not valid hex stays in the text.
  EXPECT_EQ(RenderColorTags("<color=#zz>odd", false), "<color=#zz>odd");
}

}  // namespace
}  // namespace frontend

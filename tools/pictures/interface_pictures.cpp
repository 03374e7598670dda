// The interface's pictures: what the screens show besides the cats, foods
// and room objects (bars, stars, the tutorial hand, the stat badges, the
// daily reward's cards, the cooking's order bubble, the feeding bowl, and
// the coloring's level icons and brushes).

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "picture_entries.h"

namespace pictures {
namespace {

using V = glm::vec2;

const Rgba kUiInk = Hex(0x3A2A20);
const Rgba kUiWhite = Hex(0xFFFFFF);

// The coloring's shipped levels ("level_01" ... ) and brushes.
constexpr int kColoringLevels = 32;
const char* const kBrushes[] = {"brush_pencil", "brush_crayon", "brush_marker", "brush_watercolor",
                                "brush_glitter", "brush_neon", "brush_rainbow"};

// [SECTION] Bars

constexpr int kBarWidth = 256;
constexpr int kBarHeight = 32;

void BarFrame(Canvas& c) {
  c.OutlinedRoundRect({2, 2}, {254, 30}, 13, Hex(0xE9E1D6), Hex(0x8A7A6A), 3);
  c.RoundRect({8, 7}, {248, 13}, 3, Hex(0xFFFFFF, 0.5F));
}

// A bar's fill: the whole width in `colour`, lighter at the top.
void BarFill(Canvas& c, Rgba colour) {
  c.RoundRect({3, 3}, {253, 29}, 12, Shade(colour, 0.8F));
  c.RoundRect({3, 3}, {253, 24}, 11, colour);
  c.RoundRect({10, 7}, {246, 13}, 3, Shade(colour, 1.35F));
}

// [SECTION] Stars, hand and badges

std::vector<V> StarPoints(V center, float outer, float inner) {
  std::vector<V> points;
  for (int k = 0; k < 10; ++k) {
    const float a = glm::radians(-90.0F + 36.0F * static_cast<float>(k));
    const float r = k % 2 == 0 ? outer : inner;
    points.push_back(center + V(std::cos(a), std::sin(a)) * r);
  }
  return points;
}

void StarOn(Canvas& c) {
  c.OutlinedPolygon(StarPoints({64, 68}, 56, 24), Hex(0xF6C445), Hex(0xB7831A), 5);
  c.Polygon(StarPoints({58, 58}, 22, 10), Hex(0xFFE8A0));
}

void StarOff(Canvas& c) { c.OutlinedPolygon(StarPoints({64, 68}, 56, 24), Hex(0xE6E1DA), Hex(0x9A9088), 5); }

// A hand pointing up and to the left, as the tutorial shows where to touch.
void PointingHand(Canvas& c) {
  const Rgba skin = Hex(0xFFE0C4);
  const Rgba outline = Hex(0x6A4A3A);
  c.OutlinedRoundRect({40, 60}, {104, 120}, 22, skin, outline, 4);
  c.OutlinedRoundRect({40, 8}, {62, 78}, 11, skin, outline, 4);
  for (float x : {62.0F, 78.0F, 94.0F}) c.OutlinedRoundRect({x - 2, 52}, {x + 14, 80}, 8, skin, outline, 3);
  c.OutlinedRoundRect({24, 70}, {48, 98}, 10, skin, outline, 3);
  c.RoundRect({44, 64}, {100, 84}, 8, skin);
  c.Ring({51, 16}, 16, 3, Hex(0x4AB3E0, 0.7F));
}

void AgeBadge(Canvas& c) {
  c.OutlinedCircle({64, 64}, 54, Hex(0xBFE3F7), Hex(0x3A6A9A), 5);
  c.OutlinedRoundRect({36, 66}, {92, 96}, 6, Hex(0xF4A3B8), Hex(0x8A3A50), 3);
  c.RoundRect({36, 66}, {92, 74}, 4, kUiWhite);
  c.Line({64, 66}, {64, 46}, 5, Hex(0x4AB3E0));
  c.Ellipse({64, 40}, {5, 8}, Hex(0xF2B134));
}

void HaloBadge(Canvas& c) {
  c.OutlinedCircle({64, 64}, 54, Hex(0xFFF6D0), Hex(0xC9A040), 5);
  c.Ring({64, 40}, 18, 5, Hex(0xF6C445));
  for (float side : {-1.0F, 1.0F}) {
    c.OutlinedEllipse({64 + side * 26, 78}, {20, 12}, kUiWhite, Hex(0x9AA6B8), 3, side * 30.0F);
  }
  c.OutlinedCircle({64, 76}, 12, Hex(0xF2B4A8), kUiInk, 3);
}

void HornsBadge(Canvas& c) {
  c.OutlinedCircle({64, 64}, 54, Hex(0xF4C6C6), Hex(0x8A2A2A), 5);
  c.OutlinedPolygon({{40, 60}, {30, 26}, {56, 48}}, Hex(0xD64545), Hex(0x5A1414), 3);
  c.OutlinedPolygon({{88, 60}, {98, 26}, {72, 48}}, Hex(0xD64545), Hex(0x5A1414), 3);
  c.OutlinedCircle({64, 74}, 22, Hex(0xE87A6A), Hex(0x5A1414), 3);
  c.Curve({52, 80}, {58, 88}, {70, 88}, {76, 80}, 3, Hex(0x5A1414));
}

// [SECTION] Cards, bubbles and bowls

void PackCard(Canvas& c, bool today) {
  const Rgba card = today ? Hex(0xFFE8A0) : Hex(0xFFF4E0);
  const Rgba edge = today ? Hex(0xE8903C) : Hex(0xC9A27A);
  c.OutlinedRoundRect({4, 4}, {124, 192}, 16, card, edge, today ? 8.0F : 5.0F);
  c.RoundRect({12, 12}, {116, 40}, 10, Shade(card, 0.94F));
}

void OrderBubble(Canvas& c) {
  c.OutlinedPolygon({{60, 112}, {90, 112}, {52, 126}}, kUiWhite, Hex(0x8A7A6A), 4);
  c.OutlinedRoundRect({6, 6}, {250, 114}, 30, kUiWhite, Hex(0x8A7A6A), 4);
  c.RoundRect({48, 108}, {96, 116}, 0, kUiWhite);
}

void FeedingBowl(Canvas& c) {
  const Rgba bowl = Hex(0xE87A9A);
  const Rgba outline = Hex(0x7A2A44);
  c.OutlinedEllipse({128, 208}, {104, 20}, Shade(bowl, 0.8F), outline, 4);
  c.OutlinedPolygon({{24, 130}, {232, 130}, {206, 206}, {50, 206}}, bowl, outline, 5);
  c.OutlinedEllipse({128, 130}, {104, 26}, Shade(bowl, 1.2F), outline, 5);
  c.Ellipse({128, 132}, {88, 16}, Hex(0x8A5A3A));
  const Rgba paw = Hex(0xFFFFFF, 0.85F);
  c.Ellipse({128, 178}, {14, 11}, paw);
  for (V toe : {V(108, 162), V(120, 154), V(136, 154), V(148, 162)}) c.Ellipse(toe, {5, 6}, paw);
}

// The question mark the cat's bubble shows before a question.
void QuestionMark(Canvas& c) {
  c.OutlinedCircle({64, 64}, 54, Hex(0xFFF4C2), Hex(0xC9A040), 5);
  c.Curve({44, 48}, {44, 20}, {84, 20}, {84, 48}, 12, Hex(0x8A5E10));
  c.Curve({84, 48}, {84, 62}, {64, 62}, {64, 78}, 12, Hex(0x8A5E10));
  c.Circle({64, 98}, 8, Hex(0x8A5E10));
}

// A frosted card over what is not revealed yet.
void FrostedCard(Canvas& c) {
  c.OutlinedRoundRect({4, 4}, {252, 124}, 18, Hex(0xDCE6F2), Hex(0x9AA6B8), 4);
  for (int i = 0; i < 16; ++i) {
    const V at(static_cast<float>(20 + (i * 53) % 216), static_cast<float>(20 + (i * 37) % 88));
    c.Ellipse(at, {18, 6}, Hex(0xFFFFFF, 0.45F), static_cast<float>(i * 23));
  }
  c.OutlinedCircle({128, 64}, 26, Hex(0xFFFFFF), Hex(0x6A7A90), 4);
  c.Curve({118, 56}, {118, 44}, {138, 44}, {138, 56}, 5, Hex(0x6A7A90));
  c.Line({128, 56}, {128, 66}, 5, Hex(0x6A7A90));
  c.Circle({128, 76}, 3.5F, Hex(0x6A7A90));
}

// [SECTION] Coloring

// A level's icon: a small framed page with a dab of paint and its number.
void LevelIcon(Canvas& c, int level) {
  const Rgba paints[6] = {Hex(0xE84A4A), Hex(0xF2B134), Hex(0x7DBE6A), Hex(0x4AB3E0), Hex(0x9B6BC9), Hex(0xE87A9A)};
  const Rgba paint = paints[level % 6];
  c.OutlinedRoundRect({8, 8}, {120, 120}, 14, Hex(0xFFFBF2), Hex(0xB98A5E), 6);
  c.Ellipse({46, 44}, {22, 16}, paint, -20);
  c.Ellipse({52, 40}, {8, 5}, Shade(paint, 1.4F), -20);
  c.Line({70, 90}, {104, 36}, 7, Hex(0x6B4A22));
  c.Line({66, 96}, {72, 86}, 9, paint);
  const int tens = level / 10;
  const int ones = level % 10;
  c.OutlinedCircle({40, 88}, 22, kUiWhite, kUiInk, 3);
  if (tens > 0) {
    c.Digit(tens, {32, 88}, 22, 4, kUiInk);
    c.Digit(ones, {48, 88}, 22, 4, kUiInk);
  } else {
    c.Digit(ones, {40, 88}, 22, 4, kUiInk);
  }
}

// A brush of the coloring standing upright, its tip at the top (where it
// paints): light, so that the chosen colour tints it. 48 x 160.
void BrushBody(Canvas& c, int kind) {
  const Rgba outline = Hex(0x3A3A48);
  const Rgba body = Hex(0xF4F4F8);
  const Rgba shade = Hex(0xD8D8E0);
  switch (kind) {
    case 0:  // pencil: a sharpened point
    case 1:  // crayon: a blunt point
      c.OutlinedPolygon({{24, kind == 0 ? 4.0F : 14.0F}, {38, 40}, {10, 40}}, Hex(0xE9E4DA), outline, 3);
      if (kind == 0) c.Polygon({{24, 4}, {28, 14}, {20, 14}}, outline);
      c.OutlinedRoundRect({10, 38}, {38, 154}, 4, body, outline, 3);
      c.Line({20, 44}, {20, 150}, 3, shade);
      break;
    case 2:  // marker: a felt tip and a cap ring
      c.OutlinedRoundRect({18, 4}, {30, 30}, 5, body, outline, 3);
      c.OutlinedRoundRect({8, 28}, {40, 154}, 10, body, outline, 3);
      c.Line({8, 60}, {40, 60}, 4, outline);
      break;
    default:  // a paint brush: hairs, a ferrule, a handle
      c.OutlinedEllipse({24, 26}, {12, 24}, body, outline, 3);
      c.OutlinedRoundRect({14, 46}, {34, 70}, 3, Hex(0xB9C2CC), outline, 3);
      c.OutlinedRoundRect({17, 68}, {31, 156}, 7, body, outline, 3);
      break;
  }
}

// The brush's own colour, on the handle below its body's middle. 48 x 48.
void BrushBand(Canvas& c, int kind) {
  const std::uint32_t colours[] = {0xF2B134, 0xE84A4A, 0x4A78C8, 0x4AB3E0, 0x9B6BC9, 0x39D96A, 0xE84A4A};
  const Rgba colour = Hex(colours[kind]);
  c.OutlinedRoundRect({8, 10}, {40, 38}, 8, colour, Shade(colour, 0.55F), 3);
  if (kind == 6) {  // rainbow
    const Rgba bands[4] = {Hex(0xF2B134), Hex(0x7DBE6A), Hex(0x4AB3E0), Hex(0x9B6BC9)};
    for (int i = 0; i < 4; ++i) c.RoundRect({11, 16.0F + 5.0F * i}, {37, 20.0F + 5.0F * i}, 1, bands[i]);
  }
  if (kind == 4) {  // glitter
    for (V at : {V(16, 18), V(30, 24), V(22, 32)}) c.Circle(at, 2.5F, Hex(0xFFF2A8));
  }
  c.Line({12, 16}, {20, 16}, 3, Hex(0xFFFFFF, 0.6F));
}

}  // namespace

void AddInterfacePictures(PictureEntries& entries) {
  entries.emplace("bar_frame", PictureEntry{kBarWidth, kBarHeight, BarFrame});
  const std::pair<const char*, std::uint32_t> fills[] = {
      {"bar_fill_heaven", 0x6FB8F0}, {"bar_fill_hell", 0xE0584A}, {"bar_fill_progress", 0x7DBE6A},
      {"bar_fill_coins", 0xF6C445}};
  for (const auto& [key, colour] : fills) {
    entries.emplace(key, PictureEntry{kBarWidth, kBarHeight, [colour = colour](Canvas& c) { BarFill(c, Hex(colour)); }});
  }
  entries.emplace("star_on", PictureEntry{128, 128, StarOn});
  entries.emplace("star_off", PictureEntry{128, 128, StarOff});
  entries.emplace("hand_tutorial", PictureEntry{128, 128, PointingHand});
  entries.emplace("AgeTextItemVfx", PictureEntry{128, 128, AgeBadge});
  entries.emplace("HeavenLifeStatItemVfx", PictureEntry{128, 128, HaloBadge});
  entries.emplace("HellLifeStatItemVfx", PictureEntry{128, 128, HornsBadge});
  entries.emplace("daily_pack_bg", PictureEntry{128, 196, [](Canvas& c) { PackCard(c, false); }});
  entries.emplace("daily_pack_bg_today", PictureEntry{128, 196, [](Canvas& c) { PackCard(c, true); }});
  entries.emplace("diy_order_bubble", PictureEntry{256, 128, OrderBubble});
  entries.emplace("question_blur", PictureEntry{256, 128, FrostedCard});
  entries.emplace("question_mark", PictureEntry{128, 128, QuestionMark});
  entries.emplace("ftc_bowl", PictureEntry{256, 256, FeedingBowl});
  for (int level = 1; level <= kColoringLevels; ++level) {
    char key[32];
    std::snprintf(key, sizeof key, "level_%02d.icon", level);
    entries.emplace(key, PictureEntry{128, 128, [level](Canvas& c) { LevelIcon(c, level); }});
  }
  // Each brush of the coloring: its body (tinted with the colour it paints)
  // and its band of colour.
  for (int kind = 0; kind < static_cast<int>(std::size(kBrushes)); ++kind) {
    entries.emplace(std::string(kBrushes[kind]) + ".base", PictureEntry{48, 160, [kind](Canvas& c) { BrushBody(c, kind); }});
    entries.emplace(std::string(kBrushes[kind]) + ".colored",
                    PictureEntry{48, 48, [kind](Canvas& c) { BrushBand(c, kind); }});
  }
}

}  // namespace pictures

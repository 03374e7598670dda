// The story's scenes: one backdrop per place a cut scene happens in, drawn
// as a room or a view outdoors with a few things that tell the place apart,
// and the people of the story.
//
// A backdrop is 360 x 640 (the screen's shape); the floor or the ground
// starts at row 352, where the characters of a scene stand.

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "picture_entries.h"

namespace pictures {
namespace {

using V = glm::vec2;

// The size is also written out as plain numbers in DrawProp and DrawPlace: loops stop at 360 and
// scattered points wrap with % 360. A change here alone resizes the picture but leaves the props
// where they are.
constexpr int kBackdropWidth = 360;
constexpr int kBackdropHeight = 640;
// Props that stand on the ground take only their lower edge from this row, while their tops are
// fixed numbers. Moving it would stretch or squash them, not shift them: a door would still start
// at row 170.
constexpr float kFloor = 352.0F;  // the row the characters stand on

const Rgba kSceneInk = Hex(0x3A2A20);
const Rgba kSceneWhite = Hex(0xFFFFFF);

// [SECTION] Things in a scene

enum class Prop {
  // Each prop has one fixed place in the picture, so naming it twice in a scene draws it over
  // itself. A new name needs a case in DrawProp; the switch there has no default, and a prop
  // without a case would draw nothing.
  Window, Door, Table, Cupboard, Sofa, Bed, Lamp, Frame, Plant, Bookshelf, Stove, Bathtub, Boxes, Piano, Bunting,
  Balloons, Counter, Shelves, Tree, Bush, Flowers, Fence, Bench, Sun, Moon, Stars, Clouds, Rain, Snow, Sea, Tent,
  Campfire, Fireworks, Bus, Platform, Stall, Roof, Houses, StreetLamp, Rug, Clock, Cake, Sign, Cushion, Washer,
  Mailbox
};

// Coordinates are picture pixels with y growing downwards. Within a case the order of calls is the
// depth: later shapes cover earlier ones, so outlines, backs and stems come before what sits in
// front of them.
void DrawProp(Canvas& c, Prop prop) {
  switch (prop) {
    case Prop::Window: {
      c.OutlinedRoundRect({120, 80}, {240, 200}, 6, Hex(0xFAFAFA), Hex(0x8A8F99), 4);
      c.RoundRect({130, 90}, {230, 190}, 2, Hex(0xA9D8F5));
      c.Circle({205, 115}, 12, Hex(0xFFF2A8));
      c.Line({180, 90}, {180, 190}, 6, Hex(0xFAFAFA));
      c.Line({130, 140}, {230, 140}, 6, Hex(0xFAFAFA));
      // The curtains come last because they hang over both sides of the frame: the left one starts
      // at x 110, the frame at 120.
      c.Polygon({{110, 72}, {146, 72}, {128, 210}, {104, 210}}, Hex(0xE8907C));
      c.Polygon({{214, 72}, {250, 72}, {256, 210}, {232, 210}}, Hex(0xE8907C));
      break;
    }
    case Prop::Door:
      c.OutlinedRoundRect({30, 170}, {110, kFloor}, 4, Hex(0xA0724A), Hex(0x5A3A20), 4);
      c.RoundRect({42, 184}, {98, 250}, 3, Hex(0xB98A5E));
      c.Circle({96, 270}, 5, Hex(0xF2C94C));
      break;
    case Prop::Table:
      c.OutlinedRoundRect({190, 282}, {340, 296}, 4, Hex(0xB98A5E), Hex(0x5A3A20), 3);
      c.Line({204, 296}, {204, kFloor}, 8, Hex(0x8B5A33));
      c.Line({326, 296}, {326, kFloor}, 8, Hex(0x8B5A33));
      c.OutlinedEllipse({250, 278}, {24, 7}, Hex(0xF4F1EA), Hex(0x8A8F99), 2);
      break;
    case Prop::Cupboard:
      c.OutlinedRoundRect({14, 80}, {150, 170}, 4, Hex(0xF2E3C6), Hex(0x8A6A4A), 3);
      c.Line({82, 80}, {82, 170}, 3, Hex(0x8A6A4A));
      c.OutlinedRoundRect({10, 250}, {160, kFloor}, 4, Hex(0xF2E3C6), Hex(0x8A6A4A), 3);
      c.RoundRect({6, 244}, {164, 256}, 2, Hex(0xB9C2CC));
      break;
    case Prop::Sofa:
      c.OutlinedRoundRect({50, 262}, {260, 312}, 12, Hex(0x6FAFA0), Hex(0x2E5A50), 4);
      c.OutlinedRoundRect({36, 290}, {274, 336}, 10, Hex(0x5E9E90), Hex(0x2E5A50), 4);
      c.Line({60, 336}, {60, kFloor}, 6, Hex(0x2E5A50));
      c.Line({250, 336}, {250, kFloor}, 6, Hex(0x2E5A50));
      break;
    case Prop::Bed:
      c.OutlinedRoundRect({30, 230}, {56, kFloor}, 4, Hex(0x9A6A3E), Hex(0x5A3A20), 3);
      c.OutlinedRoundRect({40, 286}, {270, 332}, 8, Hex(0xF4F1EA), Hex(0x8A8F99), 3);
      c.OutlinedRoundRect({110, 280}, {270, 334}, 8, Hex(0x8FB8E8), Hex(0x3A5A8A), 3);
      c.OutlinedEllipse({80, 282}, {28, 12}, kSceneWhite, Hex(0x8A8F99), 2);
      break;
    case Prop::Lamp:
      c.Line({318, 210}, {318, kFloor}, 5, Hex(0x3A3A48));
      c.OutlinedPolygon({{296, 210}, {340, 210}, {330, 174}, {306, 174}}, Hex(0xFFE8A0), Hex(0x8A6A10), 3);
      c.OutlinedEllipse({318, kFloor - 2}, {18, 5}, Hex(0x3A3A48), Hex(0x3A3A48), 1);
      break;
    case Prop::Frame:
      c.OutlinedRoundRect({262, 90}, {334, 150}, 3, Hex(0xFDF6E3), Hex(0xB98A5E), 5);
      c.Polygon({{270, 142}, {292, 110}, {310, 142}}, Hex(0x7DBE6A));
      c.Circle({318, 106}, 7, Hex(0xF2B134));
      break;
    case Prop::Plant:
      for (float a : {-40.0F, -15.0F, 10.0F, 35.0F}) {
        const float r = glm::radians(a);
        // The angle is measured from straight up, hence sin for x and minus cos for y. At -40 the
        // leaf's centre lies about 14 left of and 17 above (330, 300). The ellipse gets the same
        // angle in degrees, so that the leaf points away from that spot.
        c.Ellipse(V(330, 300) + V(std::sin(r), -std::cos(r)) * 22.0F, {7, 20}, Hex(0x4E9A3E), a);
      }
      c.OutlinedPolygon({{312, 312}, {348, 312}, {342, kFloor}, {318, kFloor}}, Hex(0xD9774A), Hex(0x7A3A20), 3);
      break;
    case Prop::Bookshelf: {
      c.OutlinedRoundRect({240, 110}, {350, kFloor}, 4, Hex(0x9A6A3E), Hex(0x5A3A20), 4);
      const Rgba books[5] = {Hex(0xE84A4A), Hex(0x4A78C8), Hex(0xF2B134), Hex(0x7DBE6A), Hex(0x9B6BC9)};
      for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 120.0F + static_cast<float>(shelf) * 58.0F;
        for (int b = 0; b < 6; ++b) {
          const float x = 248.0F + static_cast<float>(b) * 16.0F;
          // The remainder varies the height without random numbers, so each run draws the same
          // shelf. Book 1 on shelf 2 gives (7 + 6) % 12 = 1 and starts one pixel below y. The tops
          // differ by up to 11 pixels, but the bottoms share y + 46, where the board's upper edge
          // runs. Adding the shelf to the colour index shifts the colours by one per row.
          c.RoundRect({x, y + static_cast<float>((b * 7 + shelf * 3) % 12)}, {x + 12, y + 46}, 2, books[(b + shelf) % 5]);
        }
        c.Line({244, y + 48}, {346, y + 48}, 4, Hex(0x5A3A20));
      }
      break;
    }
    case Prop::Stove:
      c.OutlinedRoundRect({220, 240}, {340, kFloor}, 4, Hex(0xE6E6EC), Hex(0x6A6F7A), 3);
      c.RoundRect({234, 280}, {326, 340}, 4, Hex(0x3A3A48));
      for (float x : {246.0F, 314.0F}) c.Ellipse({x, 240}, {16, 4}, Hex(0x3A3A48));
      c.OutlinedRoundRect({232, 206}, {280, 238}, 6, Hex(0xD64545), Hex(0x5A1414), 3);
      break;
    case Prop::Bathtub:
      c.OutlinedRoundRect({20, 270}, {250, 340}, 30, kSceneWhite, Hex(0x8A8F99), 4);
      for (V bubble : {V(60, 262), V(90, 254), V(130, 262), V(180, 256), V(214, 262)}) {
        c.OutlinedCircle(bubble, 12, Hex(0xF4FAFF), Hex(0xB9D8F0), 2);
      }
      c.Line({240, 220}, {240, 270}, 6, Hex(0xB9C2CC));
      c.Line({240, 222}, {218, 222}, 6, Hex(0xB9C2CC));
      break;
    case Prop::Boxes:
      // The third box is drawn last because it sits on the other two: its bottom, 292, overlaps
      // their tops at 290 and 300.
      for (const auto& [lo, hi] : {std::pair{V(230, 290), V(300, kFloor)}, std::pair{V(290, 300), V(352, kFloor)},
                                   std::pair{V(250, 236), V(320, 292)}}) {
        c.OutlinedRoundRect(lo, hi, 3, Hex(0xD9A566), Hex(0x7A5A2E), 3);
        c.Line({(lo.x + hi.x) / 2, lo.y}, {(lo.x + hi.x) / 2, lo.y + 14}, 8, Hex(0xC9A070));
      }
      break;
    case Prop::Piano:
      c.OutlinedRoundRect({20, 230}, {190, 330}, 4, Hex(0x2A2A36), Hex(0x101018), 3);
      c.RoundRect({28, 292}, {182, 308}, 1, kSceneWhite);
      for (float x = 34; x < 182; x += 12) c.Line({x, 292}, {x, 302}, 4, Hex(0x101018));
      c.Line({40, 330}, {40, kFloor}, 6, Hex(0x101018));
      c.Line({170, 330}, {170, kFloor}, 6, Hex(0x101018));
      c.Curve({220, 150}, {226, 130}, {236, 130}, {236, 120}, 3, kSceneInk);
      c.Circle({216, 152}, 6, kSceneInk);
      break;
    case Prop::Bunting: {
      const Rgba flags[4] = {Hex(0xE84A4A), Hex(0xF2B134), Hex(0x4AB3E0), Hex(0x7DBE6A)};
      c.Curve({0, 40}, {120, 80}, {240, 80}, {360, 40}, 2, kSceneInk);
      for (int i = 0; i < 9; ++i) {
        const float x = 20.0F + static_cast<float>(i) * 40.0F;
        // The sine follows the sag of the string above. Flag 4 is at x 180 and y 46 + 24 = 70,
        // which is also the middle of the string as a cubic Bezier; flags 0 and 8 are back at 46.
        // Changing the string's points means fitting this line again.
        const float y = 46.0F + 24.0F * std::sin(glm::radians(static_cast<float>(i) * 22.5F));
        c.Polygon({{x - 12, y}, {x + 12, y}, {x, y + 26}}, flags[i % 4]);
      }
      break;
    }
    case Prop::Balloons: {
      const Rgba colours[3] = {Hex(0xE84A6A), Hex(0x4AB3E0), Hex(0xF2B134)};
      const V at[3] = {{290, 120}, {324, 100}, {316, 150}};
      for (int i = 0; i < 3; ++i) {
        // A string leaves its balloon 26 below the centre, which is the ellipse's lower edge, and
        // the three strings meet at (314, 250). It is drawn before its own balloon so that the
        // balloon covers the knot.
        c.Curve(at[i] + V(0, 26), at[i] + V(-10, 80), at[i] + V(10, 120), {314, 250}, 2, kSceneInk);
        c.OutlinedEllipse(at[i], {20, 26}, colours[i], Shade(colours[i], 0.6F), 2);
        c.Ellipse(at[i] - V(7, 9), {5, 8}, Hex(0xFFFFFF, 0.6F));
      }
      break;
    }
    case Prop::Counter:
      // The counter spans the whole width from row 262 down to the floor, so a prop listed before
      // it loses its lower part behind it, and one listed after it stands in front.
      c.OutlinedRoundRect({0, 270}, {360, kFloor}, 2, Hex(0xC48A4A), Hex(0x5A3414), 3);
      c.RoundRect({0, 262}, {360, 276}, 2, Hex(0xE9C893));
      c.OutlinedRoundRect({40, 226}, {80, 262}, 6, Hex(0xFFFFFF), Hex(0x8A8F99), 2);
      c.OutlinedRoundRect({280, 220}, {320, 262}, 4, Hex(0xF4A3B8), Hex(0x8A3A50), 2);
      break;
    case Prop::Shelves: {
      const Rgba goods[4] = {Hex(0xE84A4A), Hex(0x4AB3E0), Hex(0xF2B134), Hex(0x9B6BC9)};
      for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 100.0F + static_cast<float>(shelf) * 48.0F;
        c.Line({20, y + 36}, {340, y + 36}, 5, Hex(0x8B5A33));
        for (int g = 0; g < 8; ++g) {
          const float x = 30.0F + static_cast<float>(g) * 40.0F;
          // Eight goods, 26 wide and 40 apart, run from x 30 to 336, which keeps them within the
          // board's 20 to 340. Their colours shift by one on each shelf, so the same colour does
          // not stand above itself.
          c.OutlinedRoundRect({x, y + 8}, {x + 26, y + 34}, 5, goods[(g + shelf) % 4], kSceneInk, 2);
        }
      }
      break;
    }
    case Prop::Tree:
      c.Line({70, kFloor}, {70, 200}, 22, Hex(0x7A4E2A));
      c.Circle({70, 160}, 56, Hex(0x4E9A3E));
      c.Circle({40, 190}, 36, Hex(0x5FB04A));
      c.Circle({104, 186}, 38, Hex(0x5FB04A));
      c.Circle({60, 130}, 18, Hex(0x7DBE6A));
      break;
    case Prop::Bush:
      c.Circle({300, kFloor - 10}, 32, Hex(0x4E9A3E));
      c.Circle({336, kFloor - 4}, 26, Hex(0x5FB04A));
      c.Circle({318, kFloor - 30}, 20, Hex(0x7DBE6A));
      break;
    case Prop::Flowers:
      for (float x = 16; x < 360; x += 44) {
        c.Line({x, kFloor + 20}, {x, kFloor - 8}, 3, Hex(0x4E9A3E));
        // The column picks the colour: 60, 192 and 324 divide by 3 and give red flowers, while the
        // other five, such as 16 and 104, are yellow. A different start or step in the loop
        // changes this pattern.
        const Rgba petal = static_cast<int>(x) % 3 == 0 ? Hex(0xE84A6A) : Hex(0xF2B134);
        for (int k = 0; k < 5; ++k) {
          const float a = glm::radians(72.0F * static_cast<float>(k));
          // Five petals of radius 5 sit 72 degrees apart, 6 from the centre. The heart is drawn
          // after them to cover the middle where they meet.
          c.Circle(V(x, kFloor - 12) + V(std::cos(a), std::sin(a)) * 6.0F, 5, petal);
        }
        c.Circle({x, kFloor - 12}, 4, Hex(0xFFF2A8));
      }
      break;
    case Prop::Fence:
      // Twelve pickets, from x 6 to 356, fill the width, and the rail crosses them afterwards.
      // Props listed before the fence show only above it and through the gaps of 10 between
      // pickets.
      for (float x = 6; x < 360; x += 30) {
        c.OutlinedPolygon({{x, kFloor}, {x, 284}, {x + 10, 274}, {x + 20, 284}, {x + 20, kFloor}}, Hex(0xFAFAFA),
                          Hex(0x8A8F99), 2);
      }
      c.RoundRect({0, 300}, {360, 308}, 2, Hex(0xE6E6EC));
      break;
    case Prop::Bench:
      c.OutlinedRoundRect({200, 292}, {340, 304}, 3, Hex(0xB98A5E), Hex(0x5A3A20), 2);
      c.OutlinedRoundRect({200, 264}, {340, 276}, 3, Hex(0xB98A5E), Hex(0x5A3A20), 2);
      c.Line({212, 304}, {212, kFloor}, 6, Hex(0x3A3A48));
      c.Line({328, 304}, {328, kFloor}, 6, Hex(0x3A3A48));
      break;
    case Prop::Sun:
      for (int k = 0; k < 8; ++k) {
        const float a = glm::radians(45.0F * static_cast<float>(k));
        // Eight rays, 45 degrees apart, run from 38 to 52 from the centre. The disc has radius 30,
        // so a gap stays between it and the rays.
        c.Line(V(290, 90) + V(std::cos(a), std::sin(a)) * 38.0F, V(290, 90) + V(std::cos(a), std::sin(a)) * 52.0F, 5,
               Hex(0xFFD34A));
      }
      c.Circle({290, 90}, 30, Hex(0xFFE066));
      break;
    case Prop::Moon:
      c.Circle({290, 90}, 30, Hex(0xFFF4C2));
      c.Circle({304, 80}, 26, Hex(0x26305A));
      break;
    case Prop::Stars:
      for (int i = 0; i < 18; ++i) {
        // Multiplying and wrapping scatters the stars the same way on each run. Star 4 lands at
        // 388 % 340 + 10 = 58 and 212 % 220 + 20 = 232. The added 10 and 20 keep them off the left
        // and top edges.
        const V at(static_cast<float>((i * 97) % 340 + 10), static_cast<float>((i * 53) % 220 + 20));
        c.Circle(at, i % 3 == 0 ? 3.5F : 2.0F, Hex(0xFFF4C2));
      }
      break;
    case Prop::Clouds:
      for (V at : {V(80, 80), V(210, 130)}) {
        c.Circle(at, 22, kSceneWhite);
        c.Circle(at + V(24, 6), 18, kSceneWhite);
        c.Circle(at + V(-24, 8), 16, kSceneWhite);
        // The bar gives the cloud a flat base: it ends 24 below the centre, level with the lowest
        // points of the two side puffs (6 + 18 and 8 + 16).
        c.RoundRect(at + V(-38, 6), at + V(40, 24), 9, kSceneWhite);
      }
      break;
    case Prop::Rain:
      for (int i = 0; i < 40; ++i) {
        // A drop starts above row 330 and falls 18, so it ends at row 347 at the latest, just
        // above the floor. Those near the left edge slant out of the picture, the first one from
        // (0, 0) to (-6, 18).
        const V at(static_cast<float>((i * 71) % 360), static_cast<float>((i * 37) % 330));
        c.Line(at, at + V(-6, 18), 2, Hex(0xB9D8F0, 0.8F));
      }
      break;
    case Prop::Snow:
      for (int i = 0; i < 50; ++i) {
        const V at(static_cast<float>((i * 67) % 360), static_cast<float>((i * 41) % 340));
        c.Circle(at, i % 4 == 0 ? 4.0F : 2.5F, kSceneWhite);
      }
      break;
    case Prop::Sea:
      c.RoundRect({0, 230}, {360, 300}, 0, Hex(0x4A9AD8));
      for (float x = 0; x < 360; x += 40) c.Curve({x, 250}, {x + 10, 242}, {x + 20, 242}, {x + 30, 250}, 3, kSceneWhite);
      // The sand has the same colour as the ground of place_beach, so that the shore runs on below
      // the floor row. Change the two together.
      c.RoundRect({0, 300}, {360, kFloor}, 0, Hex(0xF2DCA0));
      break;
    case Prop::Tent:
      c.OutlinedPolygon({{190, kFloor}, {270, 220}, {350, kFloor}}, Hex(0xE8903C), Hex(0x7A3A14), 4);
      c.Polygon({{250, kFloor}, {270, 270}, {290, kFloor}}, Hex(0x5A2A10));
      break;
    case Prop::Campfire:
      c.Line(V(80, kFloor - 4), V(140, kFloor - 12), 8, Hex(0x7A4E2A));
      c.Line(V(80, kFloor - 12), V(140, kFloor - 4), 8, Hex(0x7A4E2A));
      c.Ellipse({110, kFloor - 26}, {18, 28}, Hex(0xF2B134));
      c.Ellipse({110, kFloor - 20}, {10, 18}, Hex(0xE84A4A));
      break;
    case Prop::Fireworks: {
      const Rgba colours[3] = {Hex(0xE84A6A), Hex(0xF2B134), Hex(0x4AB3E0)};
      const V at[3] = {{90, 90}, {250, 70}, {200, 170}};
      for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 12; ++k) {
          const float a = glm::radians(30.0F * static_cast<float>(k));
          // The twelve rays of a burst start 10 from its centre, which leaves the middle open, and
          // end at 34.
          c.Line(at[i] + V(std::cos(a), std::sin(a)) * 10.0F, at[i] + V(std::cos(a), std::sin(a)) * 34.0F, 3,
                 colours[i]);
        }
      }
      break;
    }
    case Prop::Bus:
      c.OutlinedRoundRect({140, 220}, {360, 330}, 14, Hex(0xF6C445), Hex(0x8A6A10), 4);
      for (float x = 156; x < 350; x += 50) c.RoundRect({x, 236}, {x + 38, 270}, 4, Hex(0xBFE3F7));
      // The wheels' centre at 334 plus the radius of 18 gives 352, so the bus stands on the floor
      // row.
      for (float x : {190.0F, 310.0F}) c.OutlinedCircle({x, 334}, 18, Hex(0x3A3A48), Hex(0x101018), 3);
      break;
    case Prop::Platform:
      c.RoundRect({0, 300}, {360, kFloor}, 0, Hex(0xB9C2CC));
      c.RoundRect({0, 296}, {360, 304}, 0, Hex(0xF2C94C));
      c.OutlinedRoundRect({200, 170}, {340, 290}, 10, Hex(0x4A78C8), Hex(0x1E2A5E), 4);
      for (float x = 214; x < 330; x += 40) c.RoundRect({x, 186}, {x + 28, 220}, 4, Hex(0xBFE3F7));
      break;
    case Prop::Stall:
      c.OutlinedRoundRect({150, 240}, {350, kFloor}, 4, Hex(0xC48A4A), Hex(0x5A3414), 3);
      for (int i = 0; i < 5; ++i) {
        const float x = 150.0F + static_cast<float>(i) * 40.0F;
        // Five strips of 40 span the stall's 150 to 350 exactly. Even strips are red, so with an
        // odd count both ends of the awning are red.
        c.Polygon({{x, 196}, {x + 40, 196}, {x + 40, 224}, {x, 224}}, i % 2 == 0 ? Hex(0xE84A4A) : kSceneWhite);
      }
      for (V fish : {V(190, 256), V(240, 252), V(290, 256)}) c.Ellipse(fish, {18, 7}, Hex(0x9FB8CC));
      c.Line({156, 224}, {156, 240}, 4, Hex(0x5A3414));
      c.Line({344, 224}, {344, 240}, 4, Hex(0x5A3414));
      break;
    case Prop::Roof:
      c.Polygon({{0, 300}, {360, 260}, {360, kFloor + 40}, {0, kFloor + 40}}, Hex(0xA0524A));
      // Each line starts on the roof's sloping edge, which rises 40 over the width of 360, or one
      // pixel in nine: at x 10 that is row 298.9. The 9 belongs to the polygon's 300 and 260
      // above. The roof reaches 40 rows below the floor line, covering the ground there.
      for (float x = 10; x < 360; x += 28) c.Line({x, 300 - x / 9.0F}, {x, kFloor + 40}, 2, Hex(0x7A3A34));
      c.OutlinedRoundRect({280, 200}, {316, 268}, 2, Hex(0xC9A28C), Hex(0x6A4A3A), 3);
      break;
    case Prop::Houses:
      for (const auto& [x, colour] : {std::pair{10.0F, 0xE8B7B0U}, std::pair{130.0F, 0xBFE3D9U}, std::pair{250.0F, 0xF2E3C6U}}) {
        c.OutlinedRoundRect({x, 200}, {x + 100, 300}, 2, Hex(colour), Hex(0x6A5A4A), 3);
        // The eaves stick out 8 on each side. Houses are 100 wide and 120 apart, so neighbouring
        // roofs end at 118 and begin at 122 without touching.
        c.OutlinedPolygon({{x - 8, 204}, {x + 50, 156}, {x + 108, 204}}, Hex(0xA0524A), Hex(0x5A2A24), 3);
        c.RoundRect({x + 16, 224}, {x + 42, 250}, 2, Hex(0xFFF2A8));
        c.RoundRect({x + 60, 250}, {x + 84, 300}, 2, Hex(0x8B5A33));
      }
      break;
    case Prop::StreetLamp:
      c.Line({330, kFloor}, {330, 170}, 6, Hex(0x3A3A48));
      c.OutlinedRoundRect({318, 150}, {342, 176}, 4, Hex(0xFFF2A8), Hex(0x3A3A48), 3);
      break;
    case Prop::Rug:
      // The rug lies below the floor row, from 360 to 404, under the characters' feet and not
      // against the wall.
      c.OutlinedEllipse({180, kFloor + 30}, {140, 22}, Hex(0xD98A9A), Hex(0x8A3A50), 3);
      break;
    case Prop::Clock:
      c.OutlinedCircle({60, 110}, 26, kSceneWhite, kSceneInk, 4);
      c.Line({60, 110}, {60, 92}, 3, kSceneInk);
      c.Line({60, 110}, {74, 116}, 3, kSceneInk);
      break;
    case Prop::Cake:
      // The cake's bottom, 282, is the top of Table, so a place that wants it on the table lists
      // Table first. It then also hides much of the plate.
      c.OutlinedRoundRect({230, 246}, {310, 282}, 6, Hex(0xF4A3B8), Hex(0x8A3A50), 3);
      c.RoundRect({230, 246}, {310, 256}, 4, kSceneWhite);
      for (float x : {250.0F, 270.0F, 290.0F}) {
        c.Line({x, 246}, {x, 230}, 3, Hex(0x4AB3E0));
        c.Ellipse({x, 225}, {3, 5}, Hex(0xF2B134));
      }
      break;
    case Prop::Sign:
      c.Line({300, kFloor}, {300, 220}, 6, Hex(0x7A4E2A));
      c.OutlinedRoundRect({262, 196}, {338, 236}, 4, Hex(0xF4F1EA), Hex(0x7A4E2A), 3);
      c.Line({276, 210}, {324, 210}, 3, kSceneInk);
      c.Line({276, 222}, {312, 222}, 3, kSceneInk);
      break;
    case Prop::Cushion:
      c.OutlinedEllipse({300, kFloor - 14}, {44, 16}, Hex(0x9B6BC9), Hex(0x3F2260), 3);
      break;
    case Prop::Washer:
      c.OutlinedRoundRect({200, 230}, {300, kFloor}, 8, kSceneWhite, Hex(0x8A8F99), 3);
      c.OutlinedCircle({250, 296}, 30, Hex(0xA9D8F5), Hex(0x6A6F7A), 4);
      c.RoundRect({212, 240}, {250, 250}, 3, Hex(0xB9C2CC));
      break;
    case Prop::Mailbox:
      c.Line({300, kFloor}, {300, 276}, 6, Hex(0x7A4E2A));
      c.OutlinedRoundRect({276, 244}, {330, 280}, 12, Hex(0x4A78C8), Hex(0x1E2A5E), 3);
      c.Line({330, 252}, {340, 240}, 3, Hex(0xE84A4A));
      break;
  }
}

// [SECTION] Places

enum class Setting { Indoor, Outdoor, Night, Snowy, Storm };

// One row of the table in Places. The colours are 0xRRGGBB values for Hex, and props run from back
// to front, since DrawPlace paints them in that order.
struct Place {
  const char* key;
  Setting setting;
  std::uint32_t wall;    // the wall, or the sky
  std::uint32_t ground;  // the floor, or the ground
  std::vector<Prop> props;
};

// Paints from back to front: wall, lighter band from row 193.6, ground, the setting's details,
// then the props. The ground is complete before the first prop, because a rug, flowers or a roof
// reach below the floor row and would otherwise be painted over.
void DrawPlace(Canvas& c, const Place& place) {
  const Rgba wall = Hex(place.wall);
  const Rgba ground = Hex(place.ground);
  const float w = static_cast<float>(kBackdropWidth);
  const float h = static_cast<float>(kBackdropHeight);
  c.RoundRect({0, 0}, {w, kFloor}, 0, wall);
  // A lighter band low on the wall (or the sky near the horizon).
  c.RoundRect({0, kFloor * 0.55F}, {w, kFloor}, 0, Shade(wall, 1.06F));
  c.RoundRect({0, kFloor}, {w, h}, 0, ground);
  // Only Indoor and Snowy change what is drawn here. Night and Storm get the same ground as
  // Outdoor; their look comes from the colours and props of their rows.
  if (place.setting == Setting::Indoor) {
    c.RoundRect({0, kFloor - 10}, {w, kFloor}, 0, Shade(wall, 0.8F));  // the skirting
    // The lines between the boards start 40 below the floor row and repeat every 46: rows 392, 438
    // and so on to 622, six in all.
    for (float y = kFloor + 40; y < h; y += 46) c.Line({0, y}, {w, y}, 2, Shade(ground, 0.9F));
  } else {
    c.RoundRect({0, kFloor}, {w, kFloor + 14}, 0, Shade(ground, 0.9F));
    for (int i = 0; i < 30; ++i) {
      // Grass strokes at fixed, scattered spots: stroke 1 runs from (59, 425) up to (63, 415).
      // Starting at least 30 below the floor row keeps them clear of the darker strip, which is 14
      // high.
      const V at(static_cast<float>((i * 59) % 360), kFloor + 30.0F + static_cast<float>((i * 43) % 260));
      c.Line(at, at + V(4, -10), 3, Shade(ground, 0.85F));
    }
  }
  // The snow goes over the strip and the strokes just drawn and hides them, so a snowy place's own
  // ground colour does not show. It must stay before the props, or it would cover their feet.
  if (place.setting == Setting::Snowy) c.RoundRect({0, kFloor}, {w, h}, 0, Hex(0xF4F8FF));
  for (Prop prop : place.props) DrawProp(c, prop);
}

// The table is built on the first call and then lives until the program ends. AddScenePictures
// relies on this: its drawing functions keep references to these rows, so the table must stay
// static and must not change.
const std::vector<Place>& Places() {
  using enum Prop;
  // The order of the rows does not matter, but the order inside the braces of props does. In
  // place_garden the tree comes before the fence and the flowers after it, so the tree stands
  // behind the pickets and the flowers grow in front.
  static const std::vector<Place> places = {
      // The adoption: the street where the kitten is found, and its new home.
      {"place_street", Setting::Outdoor, 0xBFE3F7, 0x9ACD7A, {Clouds, Houses, Fence, Bench, Mailbox}},
      {"place_home", Setting::Indoor, 0xF6E7D2, 0xC9A27A, {Window, Sofa, Lamp, Rug}},
      // The cat's own room, where it is fed and its home is decorated: the
      // things the player touches stand in its middle.
      {"place_room", Setting::Indoor, 0xEAF2F6, 0xD6B48C, {Frame, Plant, Clock}},
      // The levels' stories.
      {"place_kitchen", Setting::Indoor, 0xFCEBC8, 0xD9B48A, {Cupboard, Window, Table}},
      {"place_living_room", Setting::Indoor, 0xE8DDF2, 0xB98A6A, {Frame, Sofa, Lamp, Rug}},
      {"place_garden", Setting::Outdoor, 0xBFE3F7, 0x8CC46A, {Sun, Clouds, Tree, Fence, Flowers}},
      {"place_bathroom", Setting::Indoor, 0xD4EEF4, 0xE6E6EC, {Window, Bathtub}},
      {"place_window", Setting::Indoor, 0xF2E3C6, 0xC9A27A, {Window, Plant, Cushion}},
      {"place_hallway", Setting::Indoor, 0xF4E4D4, 0xB98A6A, {Door, Frame, Clock, Rug}},
      {"place_bedroom", Setting::Indoor, 0xDDE6F6, 0xC9A27A, {Window, Bed, Lamp}},
      {"place_park", Setting::Outdoor, 0xBFE3F7, 0x8CC46A, {Sun, Tree, Bench, Bush}},
      {"place_market", Setting::Outdoor, 0xCFE8F7, 0xC9C2B4, {Clouds, Stall, Sign}},
      {"place_rainy_porch", Setting::Storm, 0x8A9AB0, 0x9A8A7A, {Clouds, Rain, Door, Fence}},
      {"place_attic", Setting::Indoor, 0xD9C9A8, 0xA0825A, {Boxes, Window, Lamp}},
      {"place_birthday_party", Setting::Indoor, 0xFCE4EC, 0xC9A27A, {Bunting, Balloons, Table, Cake}},
      {"place_vet", Setting::Indoor, 0xE4F4EC, 0xE6E6EC, {Shelves, Counter}},
      {"place_beach", Setting::Outdoor, 0x9ED4F2, 0xF2DCA0, {Sun, Clouds, Sea}},
      {"place_library", Setting::Indoor, 0xF2E3C6, 0xA0724A, {Bookshelf, Lamp, Rug}},
      {"place_snowy_yard", Setting::Snowy, 0xC8D8EA, 0xF4F8FF, {Snow, Tree, Fence}},
      {"place_new_neighbour", Setting::Outdoor, 0xBFE3F7, 0x9ACD7A, {Clouds, Houses, Fence, Boxes}},
      {"place_laundry", Setting::Indoor, 0xDDEEF6, 0xE6E6EC, {Washer, Shelves}},
      {"place_music_room", Setting::Indoor, 0xEDE2F6, 0xA0724A, {Piano, Frame, Lamp}},
      {"place_school_bus_stop", Setting::Outdoor, 0xBFE3F7, 0xB9C2CC, {Clouds, Bus, Sign}},
      {"place_camping_trip", Setting::Night, 0x26305A, 0x4E7A4A, {Moon, Stars, Tree, Tent, Campfire}},
      {"place_flower_shop", Setting::Indoor, 0xFCEBF2, 0xC9A27A, {Shelves, Counter, Plant, Flowers}},
      {"place_cafe", Setting::Indoor, 0xF6E2CC, 0xA0724A, {Window, Counter, Lamp}},
      {"place_train_station", Setting::Outdoor, 0xCFE8F7, 0x9A9AA6, {Clouds, Platform, Clock}},
      {"place_pet_show", Setting::Indoor, 0xFFF2D0, 0xC9A27A, {Bunting, Cushion, Sign}},
      {"place_sick_day", Setting::Indoor, 0xE4ECF6, 0xC9A27A, {Window, Bed, Clock}},
      {"place_moving_day", Setting::Indoor, 0xF2EADC, 0xC9A27A, {Window, Boxes, Door}},
      {"place_fireworks_night", Setting::Night, 0x1E2448, 0x3A5A3A, {Stars, Fireworks, Houses}},
      {"place_toy_store", Setting::Indoor, 0xFFF0D6, 0xC9A27A, {Shelves, Balloons, Counter}},
      {"place_old_friend", Setting::Outdoor, 0xBFE3F7, 0x8CC46A, {Sun, Tree, Bench, Flowers}},
      {"place_storm", Setting::Storm, 0x6A7A90, 0x4E6A4A, {Clouds, Rain, Tree, Houses}},
      {"place_cooking_show", Setting::Indoor, 0xFFE8D6, 0xD9B48A, {Bunting, Stove, Table}},
      {"place_hide_and_seek", Setting::Indoor, 0xE8F0DC, 0xB98A6A, {Sofa, Boxes, Plant}},
      {"place_lost_collar", Setting::Outdoor, 0xBFE3F7, 0x8CC46A, {Clouds, Bush, Fence, StreetLamp}},
      {"place_anniversary", Setting::Indoor, 0xF6E2EA, 0xA0724A, {Frame, Table, Cake, Balloons}},
      {"place_starry_roof", Setting::Night, 0x1E2448, 0x3A3A48, {Moon, Stars, Roof}},
  };
  return places;
}

// [SECTION] People

struct Person {
  // Rows fill these fields by position. The two flags at the end have the same type, so swapping
  // them would compile and give a person long hair in place of glasses.
  std::uint32_t skin;
  std::uint32_t hair;
  std::uint32_t shirt;
  std::uint32_t trousers;
  bool longHair;
  bool glasses;
};

// A person standing, facing the player, in a 256 x 320 picture.
void DrawPerson(Canvas& c, const Person& p) {
  const Rgba outline = Hex(0x3A2A20);
  const Rgba skin = Hex(p.skin);
  const Rgba hair = Hex(p.hair);
  const Rgba shirt = Hex(p.shirt);
  const Rgba trousers = Hex(p.trousers);
  // Long hair goes first because it falls behind the head and the body. It is 96 wide against the
  // head's 88, so a narrow edge shows on each side, and the shirt covers its end from row 140.
  if (p.longHair) c.OutlinedRoundRect({80, 54}, {176, 170}, 40, hair, outline, 4);
  // Legs, then the body and the arms over them.
  for (float x : {100.0F, 134.0F}) {
    // The legs start at row 208, under the shirt that ends at 230, so no gap shows at the waist.
    // Each shoe is 6 wider than its leg on both sides.
    c.OutlinedRoundRect({x, 208}, {x + 24, 300}, 10, trousers, outline, 4);
    c.OutlinedRoundRect({x - 6, 292}, {x + 30, 312}, 8, Hex(0x3A3A48), outline, 3);
  }
  c.OutlinedRoundRect({82, 140}, {174, 230}, 24, shirt, outline, 4);
  // An arm is one curve drawn twice, 20 wide in the outline colour and then 13 wide in the
  // shirt's, which leaves a border of 3.5 on each side. The right arm mirrors the left about x 128
  // (86 and 170 add up to 256), so edit both pairs together.
  c.Curve({86, 156}, {64, 180}, {60, 206}, {66, 226}, 20, outline);
  c.Curve({86, 156}, {64, 180}, {60, 206}, {66, 226}, 13, shirt);
  c.Curve({170, 156}, {192, 180}, {196, 206}, {190, 226}, 20, outline);
  c.Curve({170, 156}, {192, 180}, {196, 206}, {190, 226}, 13, shirt);
  c.OutlinedCircle({66, 230}, 11, skin, outline, 3);
  c.OutlinedCircle({190, 230}, 11, skin, outline, 3);
  // The head.
  c.OutlinedRoundRect({118, 124}, {138, 146}, 4, skin, outline, 3);
  // The head comes after the neck and covers its upper part; the hair, eyes and mouth must follow
  // it.
  c.OutlinedCircle({128, 92}, 44, skin, outline, 4);
  // The last two points, at row 66, lie above the corners at 84 and cut the hairline into the
  // forehead. This makes the shape concave, so Polygon has to fill such outlines properly.
  c.Polygon({{84, 84}, {92, 54}, {128, 42}, {164, 54}, {172, 84}, {150, 66}, {110, 66}}, hair);
  c.Ellipse({128, 58}, {40, 16}, hair);
  for (float x : {112.0F, 144.0F}) {
    c.Circle({x, 94}, 5, Hex(0x2A1E1A));
    if (p.glasses) c.Ring({x, 94}, 11, 3, Hex(0x3A3A48));
  }
  // The bridge joins the inner edges of the rings: 112 + 11 = 123 and 144 - 11 = 133. Moving the
  // eyes or resizing the rings means changing these ends too.
  if (p.glasses) c.Line({123, 94}, {133, 94}, 3, Hex(0x3A3A48));
  c.Ellipse({104, 110}, {7, 4}, Hex(0xF2A0A0, 0.7F));
  c.Ellipse({152, 110}, {7, 4}, Hex(0xF2A0A0, 0.7F));
  // With y growing downwards, the middle points at 122 pull the line below its ends at 112, which
  // makes a smile.
  c.Curve({114, 112}, {120, 122}, {136, 122}, {142, 112}, 3, outline);
}

}  // namespace

// Only registers the pictures: the size is stored now and the drawing runs when an entry's
// function is called. A key that is already in the map keeps its first entry, because emplace does
// not replace it.
void AddScenePictures(PictureEntries& entries) {
  for (const Place& place : Places()) {
    // The capture refers to the row inside the static table, not to something local to the loop,
    // so it stays valid after this function returns.
    entries.emplace(place.key, PictureEntry{kBackdropWidth, kBackdropHeight, [&place](Canvas& c) { DrawPlace(c, place); }});
  }
  const std::pair<const char*, Person> people[] = {
      // The one who finds the kitten in the street.
      {"adoption_owner", {0xF2C9A8, 0x6A4A2A, 0x4AB3A0, 0x3A4A6A, false, true}},
      // The two families the kitten may join.
      {"owner_family_1", {0xE8B48A, 0x2A1E1A, 0xF2B134, 0x4A78C8, true, false}},
      {"owner_family_2", {0xF4D2B8, 0xC98A3A, 0xE25C7A, 0x5A5A6A, false, false}},
  };
  for (const auto& [key, person] : people) {
    // Unlike the places, this array is gone when the function returns, so the function must hold
    // its own copy of the person; a reference would dangle by the time it draws. The size of 256 x
    // 320 is the one DrawPerson's fixed coordinates are laid out for.
    entries.emplace(key, PictureEntry{256, 320, [person = person](Canvas& c) { DrawPerson(c, person); }});
  }
}

}  // namespace pictures

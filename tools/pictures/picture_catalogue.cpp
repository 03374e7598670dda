/*
 * Keeps a catalogue that maps string keys to a picture size and a drawing function, and paints the
 * picture for a key on request. Each drawing function puts shapes on a Canvas back to front, so
 * the order of calls decides what hides what. Small wrappers turn such functions into entries: at
 * full size, reduced to an icon, on a badge or on a backdrop. The catalogue is built once, on
 * first use, and holds only sizes and callables; the painting happens in DrawPicture, on a new
 * canvas for each call. Coordinates are written for fixed canvas sizes, so a drawing function must
 * be registered through a wrapper of the size it was made for.
 */
#include "picture_catalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "picture_canvas.h"
#include "picture_entries.h"

namespace pictures {
namespace {

using V = glm::vec2;

const Rgba kInk = Hex(0x3A2A20);
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kBlack = Hex(0x1A1416);

// The drawings use absolute pixel positions, so changing a size here crops or pads pictures
// instead of scaling them. Miniature also relies on kLarge being exactly twice kIcon, because it
// averages blocks of 2 x 2 pixels.
constexpr int kLarge = 256;  // cats, foods and room objects
constexpr int kIcon = 128;   // icons, packs and badges

// [SECTION] Cats

enum class Coat { Plain, Striped, Calico, Pointed };

// Skin fills this struct by position, so the order of the fields matters: a colour inserted in the
// middle would shift the values after it without an error. The last two fields have defaults and
// may be left out.
struct CatSkin {
  Rgba fur;
  Rgba marks;  // stripes, calico's second patch colour, the points of a pointed coat
  Rgba belly;
  Rgba eyes;
  Rgba innerEar;
  Rgba outline;
  // Selects which markings DrawCat adds. A plain coat never reads marks, so its value there has no
  // effect.
  Coat coat = Coat::Plain;
  // Read only for a calico coat; other skins leave it at the default.
  Rgba patch = {};  // calico's first patch colour
};

// A cat sitting, facing the player: tail, body, legs, ears, head, face.
void DrawCat(Canvas& c, const CatSkin& s) {
  // A pointed coat has its tail in the marks colour and a calico in its first patch colour; the
  // others use the fur.
  const Rgba tail = s.coat == Coat::Pointed ? s.marks : (s.coat == Coat::Calico ? s.patch : s.fur);
  // The same curve is painted twice, 28 wide in the outline colour and then 19 wide in the tail
  // colour, which leaves a rim of 4.5 pixels on each side. The body comes afterwards and covers
  // the root of the tail.
  c.Curve({168, 214}, {238, 224}, {240, 146}, {206, 108}, 28, s.outline);
  c.Curve({168, 214}, {238, 224}, {240, 146}, {206, 108}, 19, tail);
  if (s.coat == Coat::Striped) {
    c.Line({222, 166}, {238, 170}, 6, s.marks);
    c.Line({218, 136}, {234, 130}, 6, s.marks);
  }
  c.OutlinedEllipse({128, 182}, {62, 56}, s.fur, s.outline, 4);
  if (s.coat == Coat::Calico) {
    c.Ellipse({96, 172}, {24, 22}, s.patch);
    c.Ellipse({164, 190}, {20, 24}, s.marks);
  }
  if (s.coat == Coat::Striped) {
    c.Curve({72, 160}, {84, 164}, {88, 176}, {86, 188}, 6, s.marks);
    c.Curve({184, 160}, {172, 164}, {168, 176}, {170, 188}, 6, s.marks);
  }
  c.Ellipse({128, 196}, {30, 36}, s.belly);
  // Among the pointed, calico, striped and plain coats, only the pointed one has paws that differ
  // from the legs.
  const Rgba paws = s.coat == Coat::Pointed ? s.marks : s.fur;
  // The legs are 24 wide and start at 97 and 135, so they cover 97 to 121 and 135 to 159 and stand
  // evenly around the cat's middle at x = 128.
  for (float x : {97.0F, 135.0F}) {
    c.OutlinedRoundRect({x, 188}, {x + 24, 240}, 11, s.fur, s.outline, 4);
    // Repaints the lowest 18 pixels of the leg inside its outline. When paws equals the fur this
    // changes nothing visible, so the step needs no condition.
    c.RoundRect({x, 222}, {x + 24, 240}, 11, paws);
    c.Line({x + 8, 234}, {x + 8, 239}, 2, s.outline);
    c.Line({x + 16, 234}, {x + 16, 239}, 2, s.outline);
  }
  // Ears behind the head, then the head.
  const Rgba leftEar = s.coat == Coat::Pointed ? s.marks : (s.coat == Coat::Calico ? s.patch : s.fur);
  // Calico ears differ on purpose of the pattern: the left one takes the first patch colour and
  // the right one the second.
  const Rgba rightEar = s.coat == Coat::Pointed || s.coat == Coat::Calico ? s.marks : s.fur;
  c.OutlinedPolygon({{70, 86}, {82, 20}, {126, 56}}, leftEar, s.outline, 4);
  c.OutlinedPolygon({{186, 86}, {174, 20}, {130, 56}}, rightEar, s.outline, 4);
  c.Polygon({{84, 74}, {89, 38}, {112, 58}}, s.innerEar);
  c.Polygon({{172, 74}, {167, 38}, {144, 58}}, s.innerEar);
  // The head has to follow the ears, since it hides their lower edges. The markings on the face
  // follow the head, and the muzzle, eyes and nose follow the markings so that no stripe or mask
  // runs over them.
  c.OutlinedEllipse({128, 100}, {66, 54}, s.fur, s.outline, 4);
  if (s.coat == Coat::Calico) c.Ellipse({98, 82}, {24, 18}, s.patch);
  if (s.coat == Coat::Striped) {
    c.Line({114, 56}, {118, 72}, 6, s.marks);
    c.Line({128, 52}, {128, 70}, 6, s.marks);
    c.Line({142, 56}, {138, 72}, 6, s.marks);
    c.Line({64, 100}, {80, 102}, 5, s.marks);
    c.Line({192, 100}, {176, 102}, 5, s.marks);
  }
  // The dark mask of a pointed coat goes down before the muzzle, which then stands out against it
  // in the belly colour.
  if (s.coat == Coat::Pointed) c.Ellipse({128, 114}, {32, 26}, s.marks);
  c.Ellipse({128, 124}, {26, 14}, s.belly);  // muzzle
  for (float x : {103.0F, 153.0F}) {
    c.Ellipse({x, 98}, {13, 16}, s.eyes);
    c.Ellipse({x, 100}, {5, 12}, kBlack);
    // The highlight is shifted to the left in both eyes, not mirrored, so the light seems to come
    // from one side.
    c.Circle({x - 4, 92}, 3.5F, kWhite);
  }
  c.Polygon({{119, 116}, {137, 116}, {128, 126}}, Hex(0xE87A8E));
  c.Curve({128, 126}, {128, 133}, {120, 136}, {113, 131}, 3, s.outline);
  c.Curve({128, 126}, {128, 133}, {136, 136}, {143, 131}, 3, s.outline);
  // Mirrors the whiskers around x = 128. For side = -1 the upper one runs from x = 94 to x = 48,
  // and for side = 1 from 162 to 208.
  for (float side : {-1.0F, 1.0F}) {
    c.Line({128 + side * 34, 120}, {128 + side * 80, 112}, 2.5F, s.outline);
    c.Line({128 + side * 34, 127}, {128 + side * 82, 130}, 2.5F, s.outline);
  }
}

// Looks up the colours of a skin key. A key that matches none of the tests gets the ginger cat
// rather than an error, so a misspelt key still yields a picture.
CatSkin Skin(const std::string& key) {
  if (key == "skin_tabby") {
    return {Hex(0x9C8B78), Hex(0x5A4C40), Hex(0xDCD2C4), Hex(0xD9A23A), Hex(0xE8B7B0), kInk, Coat::Striped};
  }
  if (key == "skin_black") {
    return {Hex(0x2B2A31), Hex(0x2B2A31), Hex(0x3A3942), Hex(0xF2D13B), Hex(0x7A5562), Hex(0x0E0D12)};
  }
  if (key == "skin_calico") {
    // The patch colour follows the coat because it is the last field, so a skin that sets it must
    // name its coat as well.
    return {Hex(0xF8F3EA), Hex(0x33292A), Hex(0xFFFFFF), Hex(0x7CC04B), Hex(0xF1B6BE), kInk, Coat::Calico,
            Hex(0xE8903C)};
  }
  if (key == "skin_snow") {
    return {Hex(0xFBFBFE), Hex(0xFBFBFE), Hex(0xFFFFFF), Hex(0x4AA3E0), Hex(0xF5C3CF), Hex(0x8A90A6)};
  }
  if (key == "skin_siamese") {
    return {Hex(0xF0E4CC), Hex(0x5A4232), Hex(0xFBF5EA), Hex(0x3C8FD8), Hex(0xC9A890), kInk, Coat::Pointed};
  }
  // skin_default: the ginger cat the player starts with.
  return {Hex(0xE8903C), Hex(0xB9621C), Hex(0xF8DDB6), Hex(0x7CC04B), Hex(0xF2B4A8), kInk, Coat::Striped};
}

// A small cat head, for icons.
void CatHead(Canvas& c, V at, float scale, const CatSkin& s) {
  // Maps an offset from the head's centre to the canvas. With at = (128, 150) and scale = 1.9, the
  // ear tip p(-42, -56) lands on (48.2, 43.6). The outlines below stay 3 pixels wide at any scale.
  // Stripes, patches and points are not drawn, so skins differ here only by fur, eyes and outline.
  auto p = [&](float x, float y) { return at + V(x, y) * scale; };
  c.OutlinedPolygon({p(-52, -4), p(-42, -56), p(-6, -30)}, s.fur, s.outline, 3);
  c.OutlinedPolygon({p(52, -4), p(42, -56), p(6, -30)}, s.fur, s.outline, 3);
  c.OutlinedEllipse(at, V(56, 46) * scale, s.fur, s.outline, 3);
  for (float x : {-20.0F, 20.0F}) {
    c.Ellipse(p(x, -4), V(9, 11) * scale, s.eyes);
    c.Ellipse(p(x, -3), V(3.5F, 8) * scale, kBlack);
  }
  c.Polygon({p(-7, 12), p(7, 12), p(0, 20)}, Hex(0xE87A8E));
}

// [SECTION] Foods

void Fish(Canvas& c, V at, float scale, Rgba body, Rgba belly, Rgba outline) {
  // Offsets are measured from the centre of the body, not of the whole fish: the nose is at -80
  // and the tail reaches 112. At scale 1 around x = 118 the fish therefore spans about 38 to 230.
  // Stroke widths are multiplied by scale too, so a small fish keeps its proportions.
  auto p = [&](float x, float y) { return at + V(x, y) * scale; };
  // The tail and the back fin are painted before the body, which hides where they join it.
  c.OutlinedPolygon({p(62, 0), p(112, -44), p(104, 44)}, Shade(body, 0.85F), outline, 4 * scale);
  c.OutlinedPolygon({p(-24, -38), p(12, -62), p(30, -34)}, Shade(body, 0.85F), outline, 4 * scale);
  c.OutlinedEllipse(at, V(80, 44) * scale, body, outline, 4 * scale);
  c.Ellipse(p(-6, 16), V(58, 20) * scale, belly);
  c.Curve(p(-40, -26), p(-30, -10), p(-30, 10), p(-40, 26), 4 * scale, outline);
  for (float x : {0.0F, 22.0F, 44.0F}) c.Curve(p(x, -16), p(x + 8, -10), p(x + 8, -2), p(x, 4), 3 * scale, Shade(body, 0.8F));
  c.Circle(p(-56, -8), 10 * scale, kWhite);
  c.Circle(p(-58, -8), 5 * scale, kBlack);
}

void DrawFish(Canvas& c) { Fish(c, {118, 128}, 1.0F, Hex(0x7FB0D6), Hex(0xC4DEF0), Hex(0x24384F)); }

// A bowl of warm milk.
void DrawMilk(Canvas& c) {
  const Rgba bowl = Hex(0x5B8FD6);
  const Rgba outline = Hex(0x24384F);
  for (float x : {98.0F, 128.0F, 158.0F}) c.Curve({x, 96}, {x - 12, 80}, {x + 12, 64}, {x, 44}, 5, Hex(0xC9CDD6));
  c.OutlinedPolygon({{30, 134}, {226, 134}, {194, 206}, {62, 206}}, bowl, outline, 4);
  c.OutlinedRoundRect({92, 204}, {164, 222}, 6, Shade(bowl, 0.85F), outline, 4);
  // The rim reaches from 128 - 98 = 30 to 128 + 98 = 226, exactly the upper corners of the bowl's
  // polygon, so it covers the flat top edge and makes the bowl look round.
  c.OutlinedEllipse({128, 132}, {98, 28}, Shade(bowl, 1.2F), outline, 4);
  // Smaller than the rim in both radii, which leaves a ring of the bowl visible around the milk.
  c.Ellipse({128, 132}, {84, 19}, Hex(0xFDFBF5));
  c.Ellipse({104, 128}, {22, 5}, kWhite);
  c.Line({60, 160}, {196, 160}, 6, Shade(bowl, 1.35F));
}

// A golden fish cake with a fish pressed into it.
void DrawFishCake(Canvas& c) {
  const Rgba outline = Hex(0x6B3E12);
  c.OutlinedEllipse({128, 150}, {96, 62}, Hex(0xC98A3A), outline, 4);
  // The lighter top ends at y = 192 and the darker cake below it at y = 212, so 20 pixels of the
  // darker colour remain as the side of the cake.
  c.Ellipse({128, 138}, {92, 54}, Hex(0xEDB65C));
  for (V dot : {V(70, 130), V(96, 112), V(176, 118), V(188, 146), V(150, 170), V(88, 160), V(120, 104)}) {
    c.Circle(dot, 4, Hex(0xC98A3A));
  }
  // The fish comes after the crumbs and covers those beneath it; the green leaves are laid on
  // last.
  Fish(c, {124, 140}, 0.42F, Hex(0xF6D59A), Hex(0xF9E3B8), Hex(0xB27A2E));
  c.Ellipse({186, 100}, {16, 8}, Hex(0x5FA84A), -30);
  c.Ellipse({172, 94}, {14, 7}, Hex(0x78C25E), 20);
}

void DrawChicken(Canvas& c) {
  const Rgba outline = Hex(0x5A2E10);
  const Rgba bone = Hex(0xF4EBDD);
  // The shaft and both knobs are first painted together in the outline colour, then again 4 pixels
  // smaller on each side in the bone colour. Outlining them one by one would leave dark seams
  // where they overlap.
  c.Line({150, 108}, {196, 62}, 30, outline);
  c.Circle({188, 50}, 18, outline);
  c.Circle({208, 70}, 18, outline);
  c.Line({150, 108}, {196, 62}, 22, bone);
  c.Circle({188, 50}, 14, bone);
  c.Circle({208, 70}, 14, bone);
  // The meat follows the bone, because it has to cover the shaft's inner end at (150, 108).
  c.OutlinedEllipse({108, 146}, {70, 52}, Hex(0xC47A3A), outline, 4, -40);
  c.Ellipse({96, 134}, {40, 24}, Hex(0xDC9A55), -40);
  c.Ellipse({82, 122}, {14, 7}, Hex(0xF0BF80), -40);
}

// A can of tuna with a fish on its label.
void DrawTuna(Canvas& c) {
  const Rgba outline = Hex(0x2E3440);
  const Rgba tin = Hex(0xB9C2CC);
  c.OutlinedRoundRect({58, 98}, {198, 206}, 12, tin, outline, 4);
  c.RoundRect({58, 124}, {198, 184}, 2, Hex(0x3E6FB5));
  // With body, belly and outline all white the fish becomes a silhouette on the label; only the
  // fins, which Fish shades darker, and the pupil differ from it.
  Fish(c, {120, 154}, 0.28F, kWhite, kWhite, kWhite);
  // The lid spans x = 58 to 198, the same as the sides of the can, and hides the can's straight
  // upper edge.
  c.OutlinedEllipse({128, 98}, {70, 20}, Shade(tin, 1.25F), outline, 4);
  c.OutlinedEllipse({128, 98}, {54, 13}, Shade(tin, 1.1F), Shade(tin, 0.75F), 3);
  c.OutlinedEllipse({160, 98}, {12, 6}, Shade(tin, 1.25F), Shade(tin, 0.6F), 3);
}

// A shrimp curled into a C: head at the upper left, tail fan at the right.
void DrawShrimp(Canvas& c) {
  const Rgba body = Hex(0xF4895F);
  const Rgba outline = Hex(0x8A3418);
  // Gives the point at t along the curled back, on a circle of radius 66. The angle falls from 225
  // degrees at t = 0 to 10 at t = 1, and y grows downwards, so the path starts at the upper left
  // near (81, 81), passes the left and the bottom, and ends at the right.
  auto along = [](float t) {
    const float angle = glm::radians(225.0F - t * 215.0F);
    return V(128, 128) + V(std::cos(angle), std::sin(angle)) * 66.0F;
  };
  c.Curve(along(0) + V(-16, -10), {40, 40}, {30, 30}, {20, 16}, 3, outline);
  c.Curve(along(0) + V(-8, -18), {60, 30}, {64, 20}, {66, 8}, 3, outline);
  // The fan starts at the centre of the last body segment, t = 6/7, and is painted first so that
  // this segment covers its root.
  const V tail = along(6.0F / 7.0F);
  c.OutlinedPolygon({tail, tail + V(30, -44), tail + V(52, -8)}, Shade(body, 0.9F), outline, 4);
  // Runs from the tail to the head, so each segment overlaps the one behind it and the head ends
  // up on top. The radius grows on the way from 32 - 16 * 6/7, about 18, to 32.
  for (int i = 6; i >= 0; --i) {
    const float t = static_cast<float>(i) / 7.0F;
    c.OutlinedCircle(along(t), 32 - t * 16, body, outline, 4);
    c.Ellipse(along(t) + V(0, -6), V(14 - t * 6, 6), Shade(body, 1.3F));
  }
  c.Circle(along(0) + V(-10, -6), 6, kBlack);
}

// A cube of cheese with holes.
void DrawCheese(Canvas& c) {
  const Rgba outline = Hex(0x8A5A06);
  // The corners go round as back, right, front and left. The two side faces reuse three of them,
  // so the edges meet exactly, and their lower corners lie 96 pixels further down: 96 becomes 192
  // and 140 becomes 236.
  const V top[4] = {{128, 52}, {220, 96}, {128, 140}, {36, 96}};
  c.OutlinedPolygon({top[0], top[1], top[2], top[3]}, Hex(0xFFE27A), outline, 4);
  c.OutlinedPolygon({top[3], top[2], {128, 236}, {36, 192}}, Hex(0xF7C843), outline, 4);
  c.OutlinedPolygon({top[2], top[1], {220, 192}, {128, 236}}, Hex(0xE0AE2C), outline, 4);
  // The holes take a darker tone of the face they are in, so each colour here belongs with one of
  // the three face colours above.
  c.Ellipse({122, 94}, {16, 9}, Hex(0xE9C24E));
  c.Ellipse({162, 100}, {9, 5}, Hex(0xE9C24E));
  c.Ellipse({72, 150}, {12, 14}, Hex(0xD9A92C));
  c.Ellipse({100, 196}, {8, 10}, Hex(0xD9A92C));
  c.Ellipse({176, 160}, {13, 15}, Hex(0xC39320));
  c.Ellipse({196, 204}, {7, 8}, Hex(0xC39320));
}

void DrawSalmon(Canvas& c) {
  const Rgba outline = Hex(0x7A2E1C);
  const std::vector<V> steak = {{44, 104}, {92, 52}, {176, 50}, {222, 100}, {214, 176}, {150, 214}, {84, 206}, {40, 164}};
  c.OutlinedPolygon(steak, Hex(0xF58A6B), outline, 4);
  // Follows the first four points of the steak, and has to be changed together with them or the
  // skin will leave the edge.
  c.Stroke({{44, 104}, {92, 52}, {176, 50}, {222, 100}}, 10, Hex(0x8E8E99));
  for (float y : {90.0F, 124.0F, 158.0F, 190.0F}) {
    c.Curve({56, y}, {104, y - 22}, {150, y + 18}, {204, y - 8}, 6, Hex(0xFFE1D6));
  }
}

// [SECTION] Food textures (patterns for the food models)

void FishScales(Canvas& c) {
  // The background covers the full canvas with corner radius 0; a larger radius would leave the
  // corners of the texture unpainted.
  c.RoundRect({0, 0}, {128, 128}, 0, Hex(0x7FB0D6));
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) {
      // Odd rows are shifted by 8, half the column spacing of 16, so the scales interlock. The
      // radius of 9 is a little more than half the spacing, which makes neighbouring rings
      // overlap.
      const float x = static_cast<float>(col) * 16.0F + (row % 2 == 0 ? 0.0F : 8.0F);
      c.Ring({x, static_cast<float>(row) * 14.0F}, 9, 2.5F, Hex(0x5D8DB5));
    }
  }
}

void MilkSwirl(Canvas& c) {
  c.RoundRect({0, 0}, {128, 128}, 0, Hex(0xFBF7EC));
  // Each blob is a white ellipse with a smaller, darker one laid over its lower right, which gives
  // the swirl some depth.
  for (V blob : {V(24, 30), V(90, 20), V(60, 70), V(110, 96), V(20, 104), V(76, 120)}) {
    c.Ellipse(blob, {22, 12}, Hex(0xFFFFFF), 20);
    c.Ellipse(blob + V(6, 10), {14, 6}, Hex(0xEFE6D2), 20);
  }
}

void GrilledChicken(Canvas& c) {
  c.RoundRect({0, 0}, {128, 128}, 0, Hex(0xD08A45));
  for (V spot : {V(20, 20), V(70, 40), V(110, 16), V(40, 90), V(96, 100), V(16, 60)}) c.Ellipse(spot, {10, 6}, Hex(0xE2A464));
  // Each bar climbs from (x, 128) to (x + 128, 0), so the loop has to begin at -128; beginning at
  // 0 would leave the upper left half without grill marks.
  for (float x = -128; x < 128; x += 32) c.Line({x, 128}, {x + 128, 0}, 7, Hex(0x8A4E1F));
}

void SalmonStripes(Canvas& c) {
  c.RoundRect({0, 0}, {128, 128}, 0, Hex(0xF58A6B));
  // A stripe leaves the left edge and reaches the right edge at the same height and with the same
  // slope, so it runs on smoothly when the texture repeats sideways.
  for (float y = -16; y < 144; y += 24) c.Curve({0, y}, {40, y - 14}, {88, y + 14}, {128, y}, 6, Hex(0xFFD9CC));
}

void TunaFlakes(Canvas& c) {
  c.RoundRect({0, 0}, {128, 128}, 0, Hex(0xC9505A));
  // Multiplying by 37 and 53 and wrapping at 128 scatters the flakes without random numbers, so
  // the texture is the same on every run. For i = 4 this gives x = 148 % 128 = 20 and y = 212 %
  // 128 = 84.
  for (int i = 0; i < 14; ++i) {
    const float x = static_cast<float>((i * 37) % 128);
    const float y = static_cast<float>((i * 53) % 128);
    c.Line({x, y}, {x + 18, y + 6}, 5, i % 2 == 0 ? Hex(0xE07A80) : Hex(0xA63A45));
  }
}

// [SECTION] Room objects

void DrawBasket(Canvas& c, V at, float scale) {
  // Positions and stroke widths all go through scale, so the basket can be drawn at several sizes
  // around at.
  auto p = [&](float x, float y) { return at + V(x, y) * scale; };
  const Rgba wicker = Hex(0xC48A4A);
  const Rgba outline = Hex(0x5A3414);
  c.OutlinedPolygon({p(-92, 12), p(92, 12), p(68, 86), p(-68, 86)}, wicker, outline, 4 * scale);
  // The bands get shorter towards the bottom to stay inside the sloping sides: at y = 30 a band
  // reaches 76.6 from the middle, at y = 70 only 64.6.
  for (float y : {30.0F, 50.0F, 70.0F}) c.Line(p(-82 + (y - 12) * 0.3F, y), p(82 - (y - 12) * 0.3F, y), 3 * scale, Shade(wicker, 0.75F));
  for (float x = -70; x <= 70; x += 20) c.Line(p(x, 16), p(x * 0.8F, 84), 3 * scale, Shade(wicker, 0.8F));
  // The rim comes after the weave and hides the upper ends of the upright strands.
  c.OutlinedEllipse(at + V(0, 12) * scale, V(94, 24) * scale, Hex(0xD9A566), outline, 4 * scale);
  c.Ellipse(at + V(0, 6) * scale, V(78, 14) * scale, Hex(0x7EB6E8));
}

void DrawCushion(Canvas& c) {
  const Rgba velvet = Hex(0x9B6BC9);
  c.OutlinedEllipse({128, 160}, {104, 60}, velvet, Hex(0x3F2260), 4);
  c.Ellipse({128, 148}, {86, 40}, Shade(velvet, 1.2F));
  c.Ring({128, 152}, 64, 3, Shade(velvet, 0.8F));
  for (V tuft : {V(128, 150), V(84, 146), V(172, 146), V(108, 172), V(150, 172)}) c.Circle(tuft, 5, Shade(velvet, 0.7F));
}

void DrawCastle(Canvas& c) {
  const Rgba wall = Hex(0xE8C6D6);
  const Rgba outline = Hex(0x5A3E52);
  const Rgba roof = Hex(0x5B7FD6);
  c.OutlinedRoundRect({56, 122}, {200, 226}, 6, wall, outline, 4);
  // Sets battlements at x = 60, 88, 116, 144 and 172. They reach 4 pixels below the top of the
  // wall, and the towers painted next cover part of the outer ones.
  for (float x = 60; x < 196; x += 28) c.OutlinedRoundRect({x, 106}, {x + 16, 126}, 2, wall, outline, 3);
  for (float x : {26.0F, 184.0F}) {
    c.OutlinedRoundRect({x, 92}, {x + 46, 226}, 4, Shade(wall, 0.92F), outline, 4);
    c.OutlinedPolygon({{x - 8, 94}, {x + 23, 30}, {x + 54, 94}}, roof, outline, 4);
    c.Line({x + 23, 30}, {x + 23, 10}, 3, outline);
    c.Polygon({{x + 25, 10}, {x + 44, 16}, {x + 25, 22}}, Hex(0xE04848));
    c.RoundRect({x + 16, 130}, {x + 30, 152}, 6, outline);
  }
  // The doorway is an ellipse for the arch and a rectangle from the ellipse's middle downwards.
  // Both span x = 94 to 162, so they join without a step.
  c.Ellipse({128, 182}, {34, 30}, outline);
  c.RoundRect({94, 182}, {162, 226}, 0, outline);
  c.Ellipse({128, 214}, {30, 10}, Hex(0xF2A8C4));
}

void DrawRopePost(Canvas& c) {
  const Rgba wood = Hex(0x8B5A33);
  const Rgba rope = Hex(0xD9C08F);
  const Rgba outline = Hex(0x4A2C14);
  c.OutlinedRoundRect({40, 212}, {216, 238}, 6, wood, outline, 4);
  c.OutlinedRoundRect({104, 58}, {152, 214}, 4, rope, outline, 4);
  for (float y = 66; y < 210; y += 12) c.Line({106, y + 8}, {150, y}, 3, Shade(rope, 0.75F));
  c.OutlinedRoundRect({62, 36}, {194, 62}, 6, Hex(0xB98A5E), outline, 4);
  c.Line({180, 62}, {180, 118}, 2, outline);
  c.OutlinedCircle({180, 126}, 10, Hex(0xE25C7A), outline, 3);
}

void DrawTower(Canvas& c) {
  const Rgba carpet = Hex(0xA7C4D9);
  const Rgba outline = Hex(0x2E4052);
  const Rgba rope = Hex(0xD9C08F);
  c.OutlinedRoundRect({36, 214}, {220, 238}, 6, carpet, outline, 4);
  c.OutlinedRoundRect({60, 130}, {96, 214}, 4, rope, outline, 4);
  c.OutlinedRoundRect({150, 60}, {186, 214}, 4, rope, outline, 4);
  for (float y = 138; y < 210; y += 12) c.Line({62, y + 6}, {94, y}, 3, Shade(rope, 0.75F));
  for (float y = 68; y < 210; y += 12) c.Line({152, y + 6}, {184, y}, 3, Shade(rope, 0.75F));
  // The platforms are painted after the posts and cover their upper ends, so they look as if they
  // rest on them.
  c.OutlinedRoundRect({30, 110}, {130, 134}, 6, carpet, outline, 4);
  c.OutlinedRoundRect({120, 40}, {226, 64}, 6, carpet, outline, 4);
  c.OutlinedRoundRect({104, 150}, {150, 200}, 6, Shade(carpet, 0.9F), outline, 4);
  c.Circle({127, 176}, 14, outline);
}

void DrawCatTree(Canvas& c) {
  const Rgba trunk = Hex(0x9A6A3E);
  const Rgba leaf = Hex(0x7DBE6A);
  const Rgba outline = Hex(0x2F4A22);
  c.OutlinedRoundRect({60, 218}, {196, 240}, 6, Hex(0x8B5A33), Hex(0x4A2C14), 4);
  // Two lines of width 26 and 18 give the trunk a 4 pixel outline. The branches start inside the
  // trunk, and the platforms painted later hide their outer ends.
  c.Line({128, 220}, {128, 60}, 26, Hex(0x4A2C14));
  c.Line({128, 220}, {128, 60}, 18, trunk);
  c.Line({128, 150}, {76, 116}, 14, trunk);
  c.Line({128, 110}, {184, 84}, 14, trunk);
  for (V leafAt : {V(128, 48), V(70, 106), V(190, 74)}) {
    c.OutlinedEllipse(leafAt, {40, 16}, leaf, outline, 4);
    c.Ellipse(leafAt - V(0, 4), {30, 8}, Shade(leaf, 1.25F));
  }
}

// A window frame over `view`, drawn inside the glass.
void DrawWindow(Canvas& c, const std::function<void(Canvas&)>& view) {
  const Rgba frame = Hex(0xFAFAFA);
  const Rgba outline = Hex(0x6A6F7A);
  c.OutlinedRoundRect({40, 28}, {216, 220}, 8, frame, outline, 4);
  c.RoundRect({54, 42}, {202, 206}, 2, Hex(0xA9D8F5));
  // The view paints in canvas coordinates, with the glass spanning x = 54 to 202 and y = 42 to
  // 206. It runs after the sky and before the cross bars and the sill, which therefore lie over
  // it. The bars cross at (128, 124), the middle of the glass.
  view(c);
  c.Line({128, 42}, {128, 206}, 8, frame);
  c.Line({54, 124}, {202, 124}, 8, frame);
  c.OutlinedRoundRect({28, 216}, {228, 232}, 4, frame, outline, 3);
}

void StreetView(Canvas& c) {
  c.RoundRect({58, 150}, {96, 206}, 2, Hex(0xC9A28C));
  c.Polygon({{54, 152}, {77, 128}, {100, 152}}, Hex(0xA0524A));
  c.RoundRect({150, 140}, {198, 206}, 2, Hex(0xB8C4D6));
  c.RoundRect({160, 154}, {172, 168}, 1, Hex(0xFFF2A8));
  c.RoundRect({178, 154}, {190, 168}, 1, Hex(0xFFF2A8));
  c.RoundRect({54, 196}, {202, 206}, 0, Hex(0x8A8F99));
}

void FlowerBox(Canvas& c) {
  c.Circle({176, 72}, 16, Hex(0xFFE066));
  for (float x : {74.0F, 104.0F, 134.0F, 164.0F, 190.0F}) {
    c.Line({x, 206}, {x, 176}, 4, Hex(0x4E9A3E));
    c.Ellipse({x + 8, 192}, {8, 4}, Hex(0x5FB04A), -30);
    const Rgba petal = static_cast<int>(x) % 3 == 0 ? Hex(0xE84A6A) : Hex(0xF2B134);
    for (int k = 0; k < 5; ++k) {
      // Five petals 72 degrees apart on a circle of radius 7 around the top of the stem. The
      // centre is painted after them and covers the spot where they meet.
      const float a = glm::radians(72.0F * static_cast<float>(k));
      c.Circle(V(x, 172) + V(std::cos(a), std::sin(a)) * 7.0F, 5, petal);
    }
    c.Circle({x, 172}, 4, Hex(0xFFF2A8));
  }
}

void GardenView(Canvas& c) {
  c.Circle({82, 70}, 16, Hex(0xFFE066));
  c.Ellipse({128, 220}, {120, 60}, Hex(0x7DBE6A));
  c.Line({166, 196}, {166, 150}, 10, Hex(0x7A4E2A));
  c.Circle({166, 136}, 28, Hex(0x4E9A3E));
  // Two arcs that share the point (108, 104) form the wings of a distant bird.
  c.Curve({90, 104}, {96, 96}, {102, 96}, {108, 104}, 3, Hex(0x3A3A48));
  c.Curve({108, 104}, {114, 96}, {120, 96}, {126, 104}, 3, Hex(0x3A3A48));
  c.Ellipse({76, 160}, {7, 10}, Hex(0xE884C8), -30);
  c.Ellipse({88, 160}, {7, 10}, Hex(0xE884C8), 30);
}

void DrawYarnBall(Canvas& c, V at, float r) {
  const Rgba yarn = Hex(0xE25C7A);
  const Rgba outline = Hex(0x6E1E34);
  // All measures are multiples of r, so the ball can be drawn at any size. The loose thread starts
  // on the ball's edge, since (0.6, 0.8) has length 1, and is painted first so that the ball
  // covers its beginning.
  c.Curve(at + V(r * 0.6F, r * 0.8F), at + V(r * 1.4F, r * 1.2F), at + V(r * 1.6F, r * 0.4F), at + V(r * 1.9F, r * 0.9F),
          r * 0.08F, yarn);
  c.OutlinedCircle(at, r, yarn, outline, r * 0.05F);
  for (float k : {-0.6F, -0.2F, 0.2F, 0.6F}) {
    // The first control point is raised and the second lowered by half the radius, which bends
    // each strand into a flat S and makes the ball look wound.
    c.Curve(at + V(-r * 0.9F, r * k), at + V(-r * 0.3F, r * (k - 0.5F)), at + V(r * 0.3F, r * (k + 0.5F)),
            at + V(r * 0.9F, r * k), r * 0.06F, Shade(yarn, 1.3F));
  }
  c.Curve(at + V(-r * 0.5F, -r * 0.8F), at + V(0, -r * 0.1F), at + V(r * 0.2F, r * 0.3F), at + V(r * 0.4F, r * 0.85F),
          r * 0.06F, Shade(yarn, 0.8F));
}

void DrawToyMouse(Canvas& c) {
  const Rgba body = Hex(0xA9A9B3);
  const Rgba outline = Hex(0x3A3A48);
  // The tail is painted before the body so that its root disappears behind it.
  c.Curve({196, 156}, {236, 150}, {232, 206}, {196, 214}, 5, outline);
  c.OutlinedEllipse({136, 150}, {66, 44}, body, outline, 4, -8);
  c.OutlinedCircle({98, 104}, 22, body, outline, 4);
  c.Circle({98, 104}, 12, Hex(0xF2B4C0));
  c.OutlinedCircle({132, 100}, 20, body, outline, 4);
  c.Circle({132, 100}, 11, Hex(0xF2B4C0));
  c.Circle({90, 142}, 6, kBlack);
  c.Circle({70, 156}, 7, Hex(0xE87A8E));
  c.Line({72, 160}, {40, 150}, 2, outline);
  c.Line({72, 164}, {40, 170}, 2, outline);
}

void DrawTrain(Canvas& c) {
  const Rgba outline = Hex(0x2A2A36);
  c.Circle({74, 44}, 12, Hex(0xD8D8E0));
  c.Circle({90, 30}, 9, Hex(0xE6E6EC));
  // The chimney ends at y = 104, 4 pixels below the top of the boiler, and is painted first so
  // that the boiler hides its foot.
  c.OutlinedRoundRect({62, 60}, {86, 104}, 3, Hex(0x3A3A48), outline, 3);
  c.OutlinedRoundRect({40, 100}, {132, 176}, 10, Hex(0xD64545), outline, 4);
  c.OutlinedRoundRect({98, 70}, {140, 176}, 6, Hex(0xB83434), outline, 4);
  c.RoundRect({106, 80}, {132, 104}, 3, Hex(0xBFE3F7));
  c.OutlinedRoundRect({148, 112}, {228, 176}, 8, Hex(0x4A78C8), outline, 4);
  c.Line({132, 162}, {148, 162}, 5, outline);
  for (float x : {62.0F, 110.0F, 170.0F, 208.0F}) {
    c.OutlinedCircle({x, 184}, 16, Hex(0x3A3A48), outline, 3);
    c.Circle({x, 184}, 5, Hex(0xC9C9D2));
  }
}

// [SECTION] Icons

void DrawCoin(Canvas& c) {
  c.OutlinedCircle({64, 64}, 54, Hex(0xF6C445), Hex(0xB7831A), 5);
  c.Ring({64, 64}, 42, 4, Hex(0xFFE08A));
  const Rgba paw = Hex(0xC9922A);
  c.Ellipse({64, 76}, {16, 13}, paw);
  for (V toe : {V(44, 56), V(56, 46), V(72, 46), V(84, 56)}) c.Ellipse(toe, {6, 8}, paw);
}

void DrawKey(Canvas& c) {
  const Rgba gold = Hex(0xF2B934);
  const Rgba outline = Hex(0x8A5E10);
  c.Line({52, 62}, {112, 62}, 16, outline);
  c.Line({52, 62}, {112, 62}, 10, gold);
  c.OutlinedRoundRect({92, 62}, {102, 84}, 2, gold, outline, 3);
  c.OutlinedRoundRect({106, 62}, {114, 78}, 2, gold, outline, 3);
  c.OutlinedCircle({36, 62}, 24, gold, outline, 4);
  // The hole is a darker gold disc, not a real opening, because the canvas paints over what is
  // there and has no way to erase.
  c.OutlinedCircle({36, 62}, 9, Shade(gold, 0.7F), outline, 3);
}

void DrawSpinWheel(Canvas& c) {
  const Rgba colours[4] = {Hex(0xE84A6A), Hex(0xF2B134), Hex(0x4AB3E0), Hex(0x7DBE6A)};
  c.Circle({64, 68}, 56, Hex(0x3A2A20));
  // Eight slices of 45 degrees share four colours, so neighbours always differ and opposite slices
  // match. Their radius of 51 leaves 5 pixels of the dark disc as the rim.
  for (int i = 0; i < 8; ++i) {
    const float a0 = glm::radians(45.0F * static_cast<float>(i));
    const float a1 = glm::radians(45.0F * static_cast<float>(i + 1));
    std::vector<V> slice = {{64, 68}};
    // Approximates the arc by six straight steps of 7.5 degrees. At radius 51 they stray from the
    // true circle by about 0.1 pixel, so the edge looks round.
    for (int k = 0; k <= 6; ++k) {
      const float a = a0 + (a1 - a0) * static_cast<float>(k) / 6.0F;
      slice.push_back(V(64, 68) + V(std::cos(a), std::sin(a)) * 51.0F);
    }
    c.Polygon(slice, colours[i % 4]);
  }
  c.OutlinedCircle({64, 68}, 9, Hex(0xFFFFFF), Hex(0x3A2A20), 3);
  c.OutlinedPolygon({{52, 4}, {76, 4}, {64, 24}}, Hex(0xFFFFFF), Hex(0x3A2A20), 3);
}

void DrawBrush(Canvas& c, V tip, V end, float width, Rgba handle, Rgba hairs) {
  // The unit direction from the hairs to the end of the handle. The two points must differ,
  // because normalising a zero vector divides by zero.
  const V along = glm::normalize(end - tip);
  // The parts are placed in multiples of width. For width 14 the hairs are 36.4 pixels long, the
  // metal takes the next 11.2, and the handle fills the rest.
  const V ferrule = tip + along * (width * 2.6F);
  c.Line(ferrule + along * (width * 0.8F), end, width, Hex(0x3A2A20));
  c.Line(ferrule + along * (width * 0.8F), end, width * 0.7F, handle);
  c.Line(ferrule, ferrule + along * (width * 0.8F), width * 1.1F, Hex(0xB9C2CC));
  // (-along.y, along.x) is perpendicular to the brush. Going 0.55 widths to either side makes the
  // base of the hairs as wide as the metal, which is 1.1 widths across.
  c.Polygon({tip, ferrule + V(-along.y, along.x) * (width * 0.55F), ferrule - V(-along.y, along.x) * (width * 0.55F)},
            hairs);
}

void Badge(Canvas& c, Rgba colour) { c.OutlinedCircle({64, 64}, 58, colour, Shade(colour, 0.6F), 4); }

// A small picture drawn at half size into an icon.
void Miniature(Canvas& c, const std::function<void(Canvas&)>& draw) {
  // Paints at full size on a canvas of its own, then averages each block of 2 x 2 pixels into one
  // icon pixel. This lets a picture made for 256 pixels serve as an icon without a second version.
  Canvas large(kLarge, kLarge);
  draw(large);
  const std::vector<std::uint8_t> pixels = large.ToRgba8();
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      // The alpha is given explicitly because an Rgba starts with alpha 1, which would count as an
      // extra opaque sample.
      Rgba sum{0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const std::size_t at = (static_cast<std::size_t>(y * 2 + dy) * kLarge + (x * 2 + dx)) * 4;
          // The bytes hold straight colour, so each sample is weighted by its alpha before it is
          // added. Otherwise the colour stored in clear pixels would bleed into the edges.
          const float a = static_cast<float>(pixels[at + 3]) / 255.0F;
          sum.r += static_cast<float>(pixels[at]) / 255.0F * a;
          sum.g += static_cast<float>(pixels[at + 1]) / 255.0F * a;
          sum.b += static_cast<float>(pixels[at + 2]) / 255.0F * a;
          sum.a += a;
        }
      }
      // A fully clear block is skipped. This avoids dividing by zero and leaves what is already on
      // the icon, such as a badge, as it is.
      if (sum.a <= 0.0F) continue;
      // Colour is divided by the summed alpha, but alpha by the four samples. One opaque red pixel
      // among three clear ones gives pure red with alpha 0.25, which then blends with the
      // background.
      c.Paint(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4.0F});
    }
  }
}

// The DIY kitchen: the mixing bowl, the wooden spoon, and the liquid's
// white body that the game tints with each liquid's colour.
void MixingBowl(Canvas& c) {
  c.OutlinedPolygon({{20, 120}, {236, 120}, {200, 212}, {56, 212}}, Hex(0x9FC9E8), Hex(0x2E5A7A), 6);
  // The opening spans x = 20 to 236, the same as the upper corners of the bowl, and hides the
  // straight edge between them.
  c.Ellipse({128, 120}, {108, 22}, Hex(0xDDEFFC));
  c.Line({40, 150}, {216, 150}, 6, Hex(0xFFFFFF, 0.6F));
}

void WoodenSpoon(Canvas& c) {
  c.Line({36, 108}, {84, 40}, 12, Hex(0x6B4A22));
  c.Line({36, 108}, {84, 40}, 7, Hex(0xC9975A));
  c.OutlinedEllipse({92, 28}, {16, 22}, Hex(0xC9975A), Hex(0x6B4A22), 4, 35);
}

void LiquidBody(Canvas& c) { c.RoundRect({4, 4}, {124, 124}, 18, Hex(0xFFFFFF)); }

void RiceBowl(Canvas& c) {
  c.OutlinedPolygon({{14, 68}, {114, 68}, {96, 112}, {32, 112}}, Hex(0xE84A4A), Hex(0x7A1E1E), 4);
  c.Ellipse({64, 66}, {50, 26}, Hex(0xFFFFFF));
  for (V grain : {V(44, 56), V(60, 48), V(78, 54), V(52, 70), V(86, 68), V(68, 62)}) c.Ellipse(grain, {5, 2.5F}, Hex(0xE9E4D6), 30);
  c.Line({24, 80}, {104, 80}, 4, Hex(0xF2B134));
}

void ChickenBits(Canvas& c) {
  const Rgba outline = Hex(0x5A2E10);
  for (V bit : {V(42, 76), V(84, 70), V(62, 44)}) {
    c.OutlinedRoundRect(bit - V(18, 14), bit + V(18, 14), 8, Hex(0xC47A3A), outline, 3);
    c.Ellipse(bit - V(4, 4), {8, 4}, Hex(0xE2A464));
  }
}

void FishFlakes(Canvas& c) {
  const Rgba outline = Hex(0x8A3418);
  for (V flake : {V(40, 50), V(80, 40), V(64, 80), V(96, 82), V(34, 90)}) {
    // Takes the tilt from the position, so the flakes lie at different angles without a table: x =
    // 40 gives 120 degrees and x = 80 gives 240.
    c.OutlinedEllipse(flake, {18, 10}, Hex(0xF7B4A0), outline, 3, flake.x * 3.0F);
  }
}

void GravyBoat(Canvas& c) {
  const Rgba boat = Hex(0xF4F1EA);
  const Rgba outline = Hex(0x5A4A3A);
  c.Curve({92, 60}, {124, 52}, {124, 92}, {96, 90}, 8, outline);
  c.OutlinedPolygon({{10, 54}, {104, 56}, {92, 96}, {34, 96}}, boat, outline, 4);
  c.Ellipse({60, 56}, {44, 8}, Hex(0x8A5A2E));
  c.Curve({20, 56}, {14, 66}, {14, 76}, {16, 84}, 5, Hex(0x8A5A2E));
  c.OutlinedRoundRect({40, 96}, {84, 108}, 4, boat, outline, 3);
}

void YogurtCup(Canvas& c) {
  const Rgba outline = Hex(0x5A4A5A);
  c.OutlinedPolygon({{30, 40}, {98, 40}, {88, 112}, {40, 112}}, Hex(0xFFFFFF), outline, 4);
  c.RoundRect({34, 64}, {94, 86}, 0, Hex(0xF49AC1));
  c.OutlinedRoundRect({24, 30}, {104, 44}, 4, Hex(0xF27AAE), outline, 3);
  c.Line({90, 40}, {112, 10}, 6, Hex(0xB9C2CC));
}

void WhippedCream(Canvas& c) {
  const Rgba cream = Hex(0xFFFBF2);
  const Rgba outline = Hex(0x9A8A7A);
  c.OutlinedPolygon({{28, 70}, {100, 70}, {84, 114}, {44, 114}}, Hex(0x8BC4E8), Hex(0x2E5A7A), 4);
  // Goes from the lowest and widest puff to the highest and narrowest, so each one sits on top of
  // the one below.
  for (const auto& [at, r] : {std::pair{V(64, 60), 30.0F}, std::pair{V(64, 40), 22.0F}, std::pair{V(64, 24), 14.0F}}) {
    c.OutlinedEllipse(at, {r * 1.25F, r * 0.6F}, cream, outline, 3);
  }
  c.Circle({64, 12}, 7, Hex(0xE04848));
}

void Blueberries(Canvas& c) {
  for (V berry : {V(44, 78), V(84, 78), V(64, 48), V(64, 96)}) {
    c.OutlinedCircle(berry, 22, Hex(0x4A5FC0), Hex(0x1E2A5E), 3);
    c.Circle(berry - V(8, 8), 5, Hex(0x8C9CE8));
    c.Line(berry + V(-4, -16), berry + V(4, -16), 3, Hex(0x1E2A5E));
  }
  c.Ellipse({96, 34}, {16, 8}, Hex(0x5FB04A), -30);
}

void MelonSlice(Canvas& c) {
  std::vector<V> rind = {{10, 40}};
  std::vector<V> flesh = {{20, 44}};
  // Walks a half circle from left to right through the bottom. The rind passes (10, 40), (64, 100)
  // and (118, 40), and the polygon's closing edge makes the flat top. The flesh reaches down only
  // to y = 92, leaving 8 pixels of rind.
  for (int k = 0; k <= 12; ++k) {
    const float a = glm::radians(180.0F * static_cast<float>(k) / 12.0F);
    rind.push_back(V(64, 40) + V(-std::cos(a) * 54, std::sin(a) * 60));
    flesh.push_back(V(64, 44) + V(-std::cos(a) * 44, std::sin(a) * 48));
  }
  c.OutlinedPolygon(rind, Hex(0x4E9A3E), Hex(0x24481C), 4);
  c.Polygon(flesh, Hex(0xF4A261));
  for (V seed : {V(44, 60), V(64, 70), V(84, 60), V(54, 80), V(74, 80)}) c.Ellipse(seed, {3, 5}, Hex(0x5A3A20));
}

void Banana(Canvas& c) {
  // One path painted 30 and then 22 wide gives the fruit a 4 pixel outline; the thin lighter curve
  // after it is the highlight.
  c.Curve({18, 36}, {22, 100}, {92, 112}, {112, 70}, 30, Hex(0x8A6A10));
  c.Curve({18, 36}, {22, 100}, {92, 112}, {112, 70}, 22, Hex(0xF7D648));
  c.Curve({24, 44}, {30, 90}, {86, 100}, {106, 72}, 5, Hex(0xFBE98A));
  c.Circle({18, 34}, 6, Hex(0x5A4A10));
}

// Derives the outline and the lid from colour, so a new pack needs just one colour. The day is
// drawn as a single digit and has to stay within 0 to 9.
void GiftBox(Canvas& c, Rgba colour, int day) {
  const Rgba outline = Shade(colour, 0.55F);
  const Rgba ribbon = Hex(0xE04848);
  c.OutlinedRoundRect({18, 54}, {110, 118}, 8, colour, outline, 4);
  c.OutlinedRoundRect({12, 38}, {116, 58}, 6, Shade(colour, 1.15F), outline, 4);
  c.RoundRect({56, 38}, {72, 118}, 0, ribbon);
  c.OutlinedEllipse({48, 28}, {16, 10}, ribbon, Shade(ribbon, 0.6F), 3, 20);
  c.OutlinedEllipse({80, 28}, {16, 10}, ribbon, Shade(ribbon, 0.6F), 3, -20);
  c.Circle({64, 34}, 7, Shade(ribbon, 0.8F));
  c.OutlinedCircle({90, 90}, 18, kWhite, outline, 3);
  c.Digit(day, {90, 90}, 20, 4, Hex(0x3A2A20));
}

void CookingPot(Canvas& c) {
  const Rgba pot = Hex(0xD64545);
  const Rgba outline = Hex(0x5A1414);
  for (float x : {48.0F, 64.0F, 80.0F}) c.Curve({x, 40}, {x - 8, 30}, {x + 8, 20}, {x, 8}, 4, Hex(0xC9CDD6));
  c.OutlinedRoundRect({22, 56}, {106, 112}, 12, pot, outline, 4);
  c.OutlinedRoundRect({14, 48}, {114, 60}, 5, Shade(pot, 1.2F), outline, 3);
  c.Line({4, 70}, {22, 70}, 8, outline);
  c.Line({106, 70}, {124, 70}, 8, outline);
}

void PiggyBank(Canvas& c) {
  const Rgba pink = Hex(0xF4A3B8);
  const Rgba outline = Hex(0x8A3A50);
  c.OutlinedRoundRect({56, 14}, {84, 24}, 3, Hex(0xF6C445), Hex(0xB7831A), 3);
  c.OutlinedEllipse({64, 72}, {48, 36}, pink, outline, 4);
  c.OutlinedPolygon({{38, 44}, {40, 24}, {56, 38}}, pink, outline, 3);
  c.OutlinedEllipse({18, 74}, {10, 12}, Shade(pink, 0.9F), outline, 3);
  c.Circle({16, 72}, 2.5F, outline);
  c.Circle({20, 78}, 2.5F, outline);
  c.Circle({38, 64}, 4, kBlack);
  c.RoundRect({58, 38}, {80, 43}, 2, outline);
  for (float x : {40.0F, 84.0F}) c.OutlinedRoundRect({x, 100}, {x + 14, 116}, 4, pink, outline, 3);
  c.Curve({112, 70}, {124, 60}, {124, 82}, {114, 78}, 3, outline);
}

void Palette(Canvas& c) {
  c.OutlinedEllipse({58, 70}, {50, 40}, Hex(0xE9C893), Hex(0x6B4A22), 4, -15);
  c.Circle({40, 86}, 9, Hex(0xF4F1EA));
  const Rgba dots[5] = {Hex(0xE84A4A), Hex(0xF2B134), Hex(0x7DBE6A), Hex(0x4AB3E0), Hex(0x9B6BC9)};
  const V at[5] = {{30, 62}, {48, 46}, {70, 44}, {88, 58}, {84, 82}};
  // The dots and their positions are matched by index, so both arrays and the loop bound must
  // change together.
  for (int i = 0; i < 5; ++i) c.Circle(at[i], 8, dots[i]);
  DrawBrush(c, {70, 104}, {122, 20}, 8, Hex(0x4A78C8), Hex(0xE84A4A));
}

void LampAndSofa(Canvas& c) {
  const Rgba sofa = Hex(0x4AB3A0);
  const Rgba outline = Hex(0x1E4A42);
  c.Line({104, 40}, {104, 110}, 4, Hex(0x3A3A48));
  c.OutlinedPolygon({{90, 14}, {118, 14}, {124, 40}, {84, 40}}, Hex(0xFFE066), Hex(0x8A6A10), 3);
  // The back, the seat and the arms are painted in this order, so each overlaps the part behind
  // it.
  c.OutlinedRoundRect({10, 56}, {90, 92}, 10, Shade(sofa, 1.15F), outline, 4);
  c.OutlinedRoundRect({4, 78}, {96, 106}, 8, sofa, outline, 4);
  c.OutlinedRoundRect({2, 70}, {16, 108}, 6, sofa, outline, 3);
  c.OutlinedRoundRect({84, 70}, {98, 108}, 6, sofa, outline, 3);
  c.Line({14, 108}, {14, 118}, 5, outline);
  c.Line({86, 108}, {86, 118}, 5, outline);
}

void Hanger(Canvas& c) {
  const Rgba outline = Hex(0x3A3A48);
  c.Curve({64, 30}, {64, 14}, {80, 12}, {78, 24}, 4, outline);
  // The first point is repeated at the end, because a stroke does not close itself.
  c.Stroke({{64, 30}, {14, 62}, {114, 62}, {64, 30}}, 5, outline);
  c.OutlinedPolygon({{24, 64}, {104, 64}, {112, 118}, {16, 118}}, Hex(0xF49AC1), Hex(0x8A3A50), 4);
  CatHead(c, {64, 94}, 0.32F, Skin("skin_default"));
}

// The outline of a rounded rectangle, as points of a closed stroke.
std::vector<V> RoundedOutline(V min, V max, float radius) {
  std::vector<V> points;
  // The centres of the corner arcs, clockwise from the upper right. The radius may be at most half
  // the shorter side, or the arcs would cross.
  const V centres[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                        {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int k = 0; k <= 6; ++k) {
      // Each corner turns 90 degrees in steps of 15, beginning where the previous one ended. For
      // the box (8, 8) to (248, 168) with radius 20, the first corner runs from (228, 8) to (248,
      // 28) and the next starts at (248, 148), so the line between them becomes the right side.
      const float a = glm::radians(-90.0F + 90.0F * static_cast<float>(corner) + 15.0F * static_cast<float>(k));
      points.push_back(centres[corner] + V(std::cos(a), std::sin(a)) * radius);
    }
  }
  // Closes the path. Without it the last arc would end at the upper left and the top side would be
  // missing.
  points.push_back(points.front());
  return points;
}

// [SECTION] The catalogue

using Entry = PictureEntry;

Entry Cat(const std::string& key) {
  // The key is captured by value, since the function runs long after the argument is gone.
  return {kLarge, kLarge, [key](Canvas& c) { DrawCat(c, Skin(key)); }};
}

Entry Large(std::function<void(Canvas&)> draw) { return {kLarge, kLarge, std::move(draw)}; }
Entry Icon(std::function<void(Canvas&)> draw) { return {kIcon, kIcon, std::move(draw)}; }
Entry Texture(std::function<void(Canvas&)> draw) { return {kIcon, kIcon, std::move(draw)}; }
Entry Window(void (*view)(Canvas&)) {
  return Large([view](Canvas& c) { DrawWindow(c, view); });
}
// A large picture shown small, on a coloured badge.
Entry BadgedMiniature(Rgba badge, std::function<void(Canvas&)> draw) {
  // The drawing function is moved into the lambda, so the entry owns it. The badge is painted
  // first and shows through wherever the miniature is clear.
  return Icon([badge, draw = std::move(draw)](Canvas& c) {
    Badge(c, badge);
    Miniature(c, draw);
  });
}
// Shares its name with the painter above and differs by its parameters: this one returns an entry,
// and the call with a canvas inside the lambda reaches the painter.
Entry Miniature(std::function<void(Canvas&)> draw) {
  return Icon([draw = std::move(draw)](Canvas& c) { Miniature(c, draw); });
}
Entry BrushIcon(Rgba handle, Rgba hairs, std::function<void(Canvas&)> extra = {}) {
  return Icon([handle, hairs, extra = std::move(extra)](Canvas& c) {
    // An empty function throws when called, so the optional extra is tested first. It is painted
    // before the brush and stays behind it.
    if (extra) extra(c);
    DrawBrush(c, {22, 106}, {112, 16}, 14, handle, hairs);
  });
}

// A picture framed on a backdrop, as the shops and suggestions show an item.
Entry Portrait(Rgba backdrop, std::function<void(Canvas&)> draw) {
  return Large([backdrop, draw = std::move(draw)](Canvas& c) {
    // The box from 6 to 250 grows by its 6 pixel outline to 0 and 256, so the frame just fills the
    // large canvas.
    c.OutlinedRoundRect({6, 6}, {250, 250}, 28, backdrop, Shade(backdrop, 0.6F), 6);
    draw(c);
  });
}

const PictureEntries& Catalogue() {
  // A static local is initialised once, on the first call, even when several threads arrive
  // together. Entries are added with emplace, which keeps the existing entry when a key is already
  // taken, so every key has to be new to have an effect.
  static const PictureEntries catalogue = [] {
    PictureEntries m;
    for (const char* skin : {"skin_default", "skin_tabby", "skin_black", "skin_calico", "skin_snow", "skin_siamese"}) {
      m.emplace(skin, Cat(skin));
    }
    m.emplace("food_fish", Large(DrawFish));
    m.emplace("food_milk", Large(DrawMilk));
    m.emplace("food_cake", Large(DrawFishCake));
    m.emplace("food_chicken", Large(DrawChicken));
    m.emplace("food_tuna", Large(DrawTuna));
    m.emplace("food_shrimp", Large(DrawShrimp));
    m.emplace("food_cheese", Large(DrawCheese));
    m.emplace("food_salmon", Large(DrawSalmon));
    m.emplace("food_tex_fish", Texture(FishScales));
    m.emplace("food_tex_milk", Texture(MilkSwirl));
    m.emplace("food_tex_chicken", Texture(GrilledChicken));
    m.emplace("food_tex_salmon", Texture(SalmonStripes));
    m.emplace("food_tex_tuna", Texture(TunaFlakes));

    for (const char* skin : {"skin_default", "skin_tabby", "skin_black", "skin_calico", "skin_snow", "skin_siamese"}) {
      m.emplace(std::string("portrait_") + skin,
                Portrait(Hex(0xFCE9D2), [skin](Canvas& c) { CatHead(c, {128, 150}, 1.9F, Skin(skin)); }));
    }
    m.emplace("bed_basket", Large([](Canvas& c) { DrawBasket(c, {128, 120}, 1.0F); }));
    m.emplace("bed_cushion", Large(DrawCushion));
    m.emplace("bed_castle", Large(DrawCastle));
    m.emplace("post_rope", Large(DrawRopePost));
    m.emplace("post_tower", Large(DrawTower));
    m.emplace("post_tree", Large(DrawCatTree));
    m.emplace("window_plain", Window(StreetView));
    m.emplace("window_flowers", Window(FlowerBox));
    m.emplace("window_garden", Window(GardenView));
    m.emplace("toy_ball", Large([](Canvas& c) { DrawYarnBall(c, {118, 124}, 84); }));
    m.emplace("toy_mouse", Large(DrawToyMouse));
    m.emplace("toy_train", Large(DrawTrain));

    for (const char* decoration : {"bed_basket", "bed_cushion", "bed_castle", "post_rope", "post_tower", "post_tree",
                                   "window_plain", "window_flowers", "window_garden", "toy_ball", "toy_mouse",
                                   "toy_train"}) {
      // Reuses the drawing function of an entry added above, so this loop has to come after those
      // entries; at() throws for a key that is not there yet.
      m.emplace(std::string("Portrait_") + decoration, Portrait(Hex(0xDCEFE9), m.at(decoration).draw));
    }

    // The frame around each decoration category's card on the upgrade screen
    // (a card 440 x 300 at the game's size).
    const std::pair<const char*, std::uint32_t> decorationBorders[] = {
        {"Cat Bed", 0xE8903C}, {"Scratching Post", 0x9C6B3E}, {"Window", 0x4A8FD8}, {"Toy Box", 0xE04848}};
    // The binding is copied into the lambda under its own name, since the callable outlives the
    // loop and plain capture of a structured binding is not allowed before C++20.
    for (const auto& [category, colour] : decorationBorders) {
      m.emplace(std::string("border_") + category, Entry{256, 176, [colour = colour](Canvas& c) {
                  // The wide stroke is centred 8 pixels from the edge and covers about 3.5 to
                  // 12.5. The thin darker line covers 16 to 18 and leaves a narrow gap between
                  // them. Nothing is painted in the middle, where the card's content belongs.
                  c.Stroke(RoundedOutline({8, 8}, {248, 168}, 20), 9, Hex(colour));
                  c.Stroke(RoundedOutline({17, 17}, {239, 159}, 12), 2, Shade(Hex(colour), 0.7F));
                }});
    }

    m.emplace("icon_coin", Icon(DrawCoin));
    m.emplace("icon_chest_room_key", Icon(DrawKey));
    m.emplace("icon_lucky_spin", Icon(DrawSpinWheel));
    m.emplace("icon_category_skin", Icon([](Canvas& c) { CatHead(c, {64, 72}, 0.95F, Skin("skin_default")); }));
    m.emplace("icon_category_food", Miniature(DrawFish));
    m.emplace("icon_category_bed", Miniature([](Canvas& c) { DrawBasket(c, {128, 100}, 1.2F); }));
    m.emplace("icon_category_post", Miniature(DrawRopePost));
    // Takes only the drawing function out of a temporary window entry. The lambda holds its view
    // by value, so it stays valid after that entry is gone.
    m.emplace("icon_category_window", Miniature(Window(StreetView).draw));
    m.emplace("icon_category_toys", Icon([](Canvas& c) { DrawYarnBall(c, {56, 60}, 44); }));
    m.emplace("icon_category_brush", BrushIcon(Hex(0x4A78C8), Hex(0xE84A4A)));
    m.emplace("icon_decor_cat_bed", BadgedMiniature(Hex(0xBFE3D9), [](Canvas& c) { DrawBasket(c, {128, 110}, 1.05F); }));
    m.emplace("icon_decor_scratching_post", BadgedMiniature(Hex(0xBFE3D9), DrawRopePost));
    m.emplace("icon_decor_window", BadgedMiniature(Hex(0xBFE3D9), Window(GardenView).draw));
    m.emplace("icon_decor_toy_box", BadgedMiniature(Hex(0xBFE3D9), [](Canvas& c) {
                c.OutlinedRoundRect({48, 120}, {208, 220}, 10, Hex(0xF2B134), Hex(0x8A5E10), 5);
                DrawYarnBall(c, {100, 112}, 40);
                c.OutlinedPolygon({{150, 124}, {170, 60}, {190, 124}}, Hex(0x4AB3E0), Hex(0x1E4A62), 4);
                // Painted last because the ball reaches down to y = 152: the band from 140 to 152
                // hides its lower end, so the ball seems to sit in the box.
                c.RoundRect({48, 140}, {208, 152}, 0, Hex(0xE04848));
              }));
    m.emplace("diy_bowl", Large(MixingBowl));
    m.emplace("diy_spoon", Icon(WoodenSpoon));
    m.emplace("diy_liquid", Icon(LiquidBody));
    m.emplace("icon_diy_rice", Icon(RiceBowl));
    m.emplace("icon_diy_chicken_bits", Icon(ChickenBits));
    m.emplace("icon_diy_fish_flakes", Icon(FishFlakes));
    m.emplace("icon_diy_gravy", Icon(GravyBoat));
    m.emplace("icon_diy_yogurt", Icon(YogurtCup));
    m.emplace("icon_diy_cream", Icon(WhippedCream));
    m.emplace("icon_diy_blueberry", Icon(Blueberries));
    m.emplace("icon_diy_melon", Icon(MelonSlice));
    m.emplace("icon_diy_banana", Icon(Banana));

    const std::uint32_t packColours[7] = {0xFFE8B3, 0xFFD6C9, 0xD9F2C4, 0xCDE7FF, 0xF1D9FF, 0xFFF4B8, 0xFFD700};
    // Days count from 1 and the colours from 0, hence day - 1. The upper bound has to match the
    // length of the array.
    for (int day = 1; day <= 7; ++day) {
      const Rgba colour = Shade(Hex(packColours[day - 1]), 0.92F);
      // Both values are copied into the lambda, as the loop variables no longer exist when the
      // picture is drawn.
      m.emplace("daily_pack_day" + std::to_string(day), Icon([colour, day](Canvas& c) { GiftBox(c, colour, day); }));
    }
    m.emplace("feature_decoration", Icon(LampAndSofa));
    m.emplace("feature_skin_shop", Icon(Hanger));
    m.emplace("feature_diy", Icon(CookingPot));
    m.emplace("feature_piggy_bank", Icon(PiggyBank));
    m.emplace("feature_mirravel", Icon(Palette));

    m.emplace("brush_pencil", Icon([](Canvas& c) {
                // Two lines along the same path, 22 and 16 wide, leave a 3 pixel outline. The
                // wood, the lead and the eraser are then laid over the ends.
                c.Line({26, 102}, {108, 20}, 22, Hex(0x6B4A22));
                c.Line({26, 102}, {108, 20}, 16, Hex(0xF2B134));
                c.Polygon({{14, 114}, {18, 92}, {36, 110}}, Hex(0xE9C893));
                c.Circle({15, 113}, 4, Hex(0x3A3A48));
                c.Line({100, 28}, {112, 16}, 16, Hex(0xF49AC1));
              }));
    m.emplace("brush_crayon", Icon([](Canvas& c) {
                c.Line({30, 98}, {104, 24}, 24, Hex(0x5A1414));
                c.Line({30, 98}, {104, 24}, 18, Hex(0xE84A4A));
                c.Line({52, 76}, {82, 46}, 20, Hex(0xFFFFFF));
                c.Polygon({{14, 114}, {20, 90}, {38, 108}}, Hex(0xE84A4A));
              }));
    m.emplace("brush_marker", Icon([](Canvas& c) {
                c.Line({34, 94}, {106, 22}, 28, Hex(0x1E2A5E));
                c.Line({34, 94}, {106, 22}, 22, Hex(0x4A78C8));
                c.Line({84, 44}, {106, 22}, 24, Hex(0x2E3440));
                c.Polygon({{14, 114}, {22, 90}, {38, 106}}, Hex(0x4A78C8));
              }));
    m.emplace("brush_watercolor", BrushIcon(Hex(0x7DBE6A), Hex(0x4AB3E0), [](Canvas& c) {
                // The two drops are half transparent, so their colours mix where they overlap.
                c.Circle({96, 96}, 18, Hex(0x4AB3E0, 0.5F));
                c.Circle({104, 84}, 10, Hex(0x9B6BC9, 0.5F));
              }));
    m.emplace("brush_glitter", BrushIcon(Hex(0x9B6BC9), Hex(0xF6C445), [](Canvas& c) {
                for (V star : {V(96, 90), V(108, 60), V(80, 112)}) {
                  // An eight-point outline that alternates between tips 10 pixels from the centre
                  // and notches at 3 pixels in x and y, which gives a four-pointed star.
                  c.Polygon({star + V(0, -10), star + V(3, -3), star + V(10, 0), star + V(3, 3), star + V(0, 10),
                             star + V(-3, 3), star + V(-10, 0), star + V(-3, -3)},
                            Hex(0xF6C445));
                }
              }));
    m.emplace("brush_neon", BrushIcon(Hex(0x2E3440), Hex(0x39FF88), [](Canvas& c) {
                // The two translucent discs add up to a glow that is stronger in the middle: alpha
                // is 0.25 at the edge and 1 - 0.75 * 0.65, about 0.51, where both lie.
                c.Circle({30, 98}, 30, Hex(0x39FF88, 0.25F));
                c.Circle({30, 98}, 18, Hex(0x39FF88, 0.35F));
              }));
    m.emplace("brush_rainbow", BrushIcon(Hex(0xF4F1EA), Hex(0xE84A4A), [](Canvas& c) {
                const Rgba bands[5] = {Hex(0xE84A4A), Hex(0xF2B134), Hex(0x7DBE6A), Hex(0x4AB3E0), Hex(0x9B6BC9)};
                // The radii are 84, 76, 68, 60 and 52. With bands 7 wide and 8 apart, a gap of one
                // pixel separates the colours.
                for (int i = 0; i < 5; ++i) c.Ring({110, 110}, 84.0F - static_cast<float>(i) * 8.0F, 7, bands[i]);
              }));
    // The further pictures have to be added here, while the map can still be changed; the finished
    // catalogue is const.
    AddScenePictures(m);
    AddInterfacePictures(m);
    return m;
  }();
  return catalogue;
}

}  // namespace

// Copies the keys out in the catalogue's own order, and builds the catalogue if this is the first
// use.
std::vector<std::string> PictureKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : Catalogue()) keys.push_back(key);
  return keys;
}

// Paints the picture for key, or returns nullopt when the catalogue has no such key. Nothing is
// cached: each call uses a new canvas and paints again, so a caller that needs a picture often
// should keep the result.
std::optional<Picture> DrawPicture(const std::string& key) {
  const auto it = Catalogue().find(key);
  if (it == Catalogue().end()) return std::nullopt;
  Canvas canvas(it->second.width, it->second.height);
  it->second.draw(canvas);
  return Picture{key, canvas.Width(), canvas.Height(), canvas.ToRgba8()};
}

}  // namespace pictures

/*
 * Draws soft-edged shapes into a float image and turns it into 8-bit RGBA. Each shape comes down
 * to a distance function, negative inside and positive outside, which Fill samples at the pixel
 * centres of a box; Blend then lays the colour over what is already there, so the order of calls
 * decides what is on top. Pixels hold colour multiplied by alpha until ToRgba8 divides it out
 * again. Coordinates are pixels, with y growing downwards.
 */
#include "picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace pictures {
namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping t keeps the nearest point on the segment: from (0,0) to (10,0), the point (13,4)
  // gives t = 1.3, cut to 1, and a distance of 5. A segment of no length counts as its point a.
  const float t = length2 > 0.0F ? std::clamp(glm::dot(p - a, ab) / length2, 0.0F, 1.0F) : 0.0F;
  return glm::length(p - (a + ab * t));
}

// Positive angles turn (1,0) towards (0,1), which is clockwise on the picture.
glm::vec2 Rotate(glm::vec2 v, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An estimate that is exact on the edge and good near it, where coverage is decided. For radii
// (20,10) the point (0,12) gives k0 = 1.2, k1 = 0.12 and so 2. Both radii must be non-zero.
float EllipseDistance(glm::vec2 p, glm::vec2 radii) {
  const glm::vec2 q = p / radii;
  const float k0 = glm::length(q);
  const float k1 = glm::length(q / radii);
  // At the centre k1 is zero and the division below would fail.
  if (k1 <= 0.0F) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0F) / k1;
}

float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points) {
  float distance = std::numeric_limits<float>::max();
  bool inside = false;
  // Starting j at the last point closes the outline without repeating the first one.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 a = points[j];
    const glm::vec2 b = points[i];
    distance = std::min(distance, SegmentDistance(p, a, b));
    // An edge counts only if its ends lie on different sides of p's row, so a.y - b.y is never
    // zero here. Each crossing to the right of p flips `inside`.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -distance : distance;
}

// The box around points, grown by `by`.
void Bounds(const std::vector<glm::vec2>& points, float by, glm::vec2& min, glm::vec2& max) {
  min = glm::vec2(std::numeric_limits<float>::max());
  max = glm::vec2(std::numeric_limits<float>::lowest());
  for (const glm::vec2& p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  min -= glm::vec2(by);
  max += glm::vec2(by);
}

}  // namespace

// Up to 1 the colour is darkened; above that it moves towards white by the excess, so 1.35 takes a
// channel of 0.4 to 0.4 + 0.6 * 0.35 = 0.61. From 2 on it is white. Alpha stays.
Rgba Shade(const Rgba& c, float factor) {
  if (factor <= 1.0F) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  const float t = std::min(1.0F, factor - 1.0F);
  return {c.r + (1.0F - c.r) * t, c.g + (1.0F - c.g) * t, c.b + (1.0F - c.b) * t, c.a};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

// The box must enclose the shape, since pixels beyond it and its small margin are not sampled.
// Each pixel is blended at most once per call.
template <class F>
void Canvas::Fill(glm::vec2 boxMin, glm::vec2 boxMax, const Rgba& color, F&& distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(boxMax.x)) + 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(boxMax.y)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = distance(glm::vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F));
      // The edge fades over one pixel: d = -0.5 is fully covered, 0 half, 0.5 not at all.
      const float coverage = std::clamp(0.5F - d, 0.0F, 1.0F);
      if (coverage > 0.0F) Blend(x, y, color, coverage);
    }
  }
}

// `color` comes with plain channels and is multiplied by its alpha here: white at alpha 0.5 on a
// clear pixel stores 0.5 in all four channels.
void Canvas::Blend(int x, int y, const Rgba& color, float coverage) {
  Rgba& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float a = color.a * coverage;
  dst.r = color.r * a + dst.r * (1.0F - a);
  dst.g = color.g * a + dst.g * (1.0F - a);
  dst.b = color.b * a + dst.b * (1.0F - a);
  dst.a = a + dst.a * (1.0F - a);
}

void Canvas::Circle(glm::vec2 c, float r, const Rgba& color) {
  Fill(c - glm::vec2(r), c + glm::vec2(r), color, [&](glm::vec2 p) { return glm::length(p - c) - r; });
}

void Canvas::Ellipse(glm::vec2 c, glm::vec2 radii, const Rgba& color, float degrees) {
  // The longer radius serves both axes, so the box holds the ellipse at any angle. Turning the
  // point back by the angle has the same effect as turning the ellipse.
  const float reach = std::max(radii.x, radii.y);
  Fill(c - glm::vec2(reach), c + glm::vec2(reach), color,
       [&](glm::vec2 p) { return EllipseDistance(Rotate(p - c, -degrees), radii); });
}

void Canvas::Polygon(const std::vector<glm::vec2>& points, const Rgba& color) { PolygonGrown(points, color, 0.0F); }

// Taking `grow` off the distance moves the edge outwards and rounds the corners. Fewer than three
// points draw nothing.
void Canvas::PolygonGrown(const std::vector<glm::vec2>& points, const Rgba& color, float grow) {
  if (points.size() < 3) return;
  glm::vec2 min;
  glm::vec2 max;
  Bounds(points, grow, min, max);
  Fill(min, max, color, [&](glm::vec2 p) { return PolygonDistance(p, points) - grow; });
}

void Canvas::RoundRect(glm::vec2 min, glm::vec2 max, float radius, const Rgba& color) {
  const glm::vec2 center = (min + max) * 0.5F;
  const glm::vec2 half = (max - min) * 0.5F;
  // A radius beyond half the shorter side is cut to it, which gives fully round ends.
  const float r = std::min({radius, half.x, half.y});
  Fill(min, max, color, [&](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - center) - (half - glm::vec2(r));
    return glm::length(glm::max(q, glm::vec2(0.0F))) + std::min(std::max(q.x, q.y), 0.0F) - r;
  });
}

void Canvas::Line(glm::vec2 a, glm::vec2 b, float width, const Rgba& color) { Stroke({a, b}, width, color); }

// One minimum over all segments makes a single shape, so a translucent stroke does not darken at
// its joints. A lone point becomes a dot `width` across.
void Canvas::Stroke(const std::vector<glm::vec2>& points, float width, const Rgba& color) {
  if (points.empty()) return;
  glm::vec2 min;
  glm::vec2 max;
  Bounds(points, width * 0.5F, min, max);
  Fill(min, max, color, [&](glm::vec2 p) {
    float d = glm::length(p - points.front());
    for (std::size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
    return d - width * 0.5F;
  });
}

// A cubic Bézier curve, drawn as 32 straight pieces that start exactly at p0 and end at p3.
void Canvas::Curve(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float width, const Rgba& color) {
  constexpr int kSteps = 32;
  std::vector<glm::vec2> points;
  points.reserve(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float u = 1.0F - t;
    points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  Stroke(points, width, color);
}

// `r` is the middle of the band, which reaches half of `width` to either side.
void Canvas::Ring(glm::vec2 c, float r, float width, const Rgba& color) {
  const float reach = r + width;
  Fill(c - glm::vec2(reach), c + glm::vec2(reach), color,
       [&](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5F; });
}

// The outline is a whole larger disc beneath the fill, so `width` adds to the radius, and a
// translucent fill lets the outline colour show through.
void Canvas::OutlinedCircle(glm::vec2 c, float r, const Rgba& color, const Rgba& outline, float width) {
  Circle(c, r + width, outline);
  Circle(c, r, color);
}

void Canvas::OutlinedEllipse(glm::vec2 c, glm::vec2 radii, const Rgba& color, const Rgba& outline, float width,
                             float degrees) {
  Ellipse(c, radii + glm::vec2(width), outline, degrees);
  Ellipse(c, radii, color, degrees);
}

void Canvas::OutlinedRoundRect(glm::vec2 min, glm::vec2 max, float radius, const Rgba& color, const Rgba& outline,
                               float width) {
  // The radius grows with the box to keep the band equally wide around the corners.
  RoundRect(min - glm::vec2(width), max + glm::vec2(width), radius + width, outline);
  RoundRect(min, max, radius, color);
}

void Canvas::OutlinedPolygon(const std::vector<glm::vec2>& points, const Rgba& color, const Rgba& outline,
                             float width) {
  PolygonGrown(points, outline, width);
  Polygon(points, color);
}

// `height` runs between the middles of the top and bottom strokes, so 22 with a width of 4 covers
// 26 pixels. Digits out of range are clamped.
void Canvas::Digit(int digit, glm::vec2 center, float height, float width, const Rgba& color) {
  // Segments a (top), b (upper right), c (lower right), d (bottom), e (lower
  // left), f (upper left), g (middle), as bits 0..6.
  static constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const float w = height * 0.3F;
  const float h = height * 0.5F;
  const glm::vec2 tl = center + glm::vec2(-w, -h);
  const glm::vec2 tr = center + glm::vec2(w, -h);
  const glm::vec2 ml = center + glm::vec2(-w, 0);
  const glm::vec2 mr = center + glm::vec2(w, 0);
  const glm::vec2 bl = center + glm::vec2(-w, h);
  const glm::vec2 br = center + glm::vec2(w, h);
  const glm::vec2 ends[7][2] = {{tl, tr}, {tr, mr}, {mr, br}, {bl, br}, {ml, bl}, {tl, ml}, {ml, mr}};
  const int mask = kSegments[std::clamp(digit, 0, 9)];
  for (int s = 0; s < 7; ++s) {
    // For 1 the mask is 0x06, bits 1 and 2: the two strokes on the right.
    if (mask & (1 << s)) Line(ends[s][0], ends[s][1], width, color);
  }
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    const float a = p.a;
    // Dividing by alpha restores the plain colour; clear pixels have none to restore and become 0.
    out[i * 4 + 0] = channel(a > 0.0F ? p.r / a : 0.0F);
    out[i * 4 + 1] = channel(a > 0.0F ? p.g / a : 0.0F);
    out[i * 4 + 2] = channel(a > 0.0F ? p.b / a : 0.0F);
    out[i * 4 + 3] = channel(a);
  }
  return out;
}

}  // namespace pictures

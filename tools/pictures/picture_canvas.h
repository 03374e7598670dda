#pragma once
// A small vector painter for the game's pictures: filled shapes and strokes
// with smooth edges (each pixel covered by the shape's signed distance),
// painted over what is there. Coordinates are pixels with (0, 0) at the
// upper left, as the picture files store their rows.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace pictures {

struct Rgba {
  float r = 0.0F;
  float g = 0.0F;
  float b = 0.0F;
  float a = 1.0F;
};

// 0xRRGGBB with an alpha.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0F) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0F, static_cast<float>((rgb >> 8) & 0xFF) / 255.0F,
          static_cast<float>(rgb & 0xFF) / 255.0F, alpha};
}
// The colour darkened (factor < 1) or lightened towards white (factor > 1).
Rgba Shade(const Rgba& color, float factor);

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Circle(glm::vec2 center, float radius, const Rgba& color);
  // An ellipse turned by `degrees` (clockwise on the picture).
  void Ellipse(glm::vec2 center, glm::vec2 radii, const Rgba& color, float degrees = 0.0F);
  void Polygon(const std::vector<glm::vec2>& points, const Rgba& color);
  void RoundRect(glm::vec2 min, glm::vec2 max, float radius, const Rgba& color);
  // A line with round ends.
  void Line(glm::vec2 a, glm::vec2 b, float width, const Rgba& color);
  // A line through the points, round at its ends and joints.
  void Stroke(const std::vector<glm::vec2>& points, float width, const Rgba& color);
  // A cubic curve from p0 to p3 pulled towards p1 and p2, as a stroke.
  void Curve(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float width, const Rgba& color);
  void Ring(glm::vec2 center, float radius, float width, const Rgba& color);

  // The same shapes with an outline: the shape grown by `outline` in the
  // outline colour first, then the shape itself.
  void OutlinedCircle(glm::vec2 center, float radius, const Rgba& color, const Rgba& outline, float width);
  void OutlinedEllipse(glm::vec2 center, glm::vec2 radii, const Rgba& color, const Rgba& outline, float width,
                       float degrees = 0.0F);
  void OutlinedRoundRect(glm::vec2 min, glm::vec2 max, float radius, const Rgba& color, const Rgba& outline,
                         float width);
  void OutlinedPolygon(const std::vector<glm::vec2>& points, const Rgba& color, const Rgba& outline, float width);

  // Paints one pixel over what is there.
  void Paint(int x, int y, const Rgba& color) { Blend(x, y, color, 1.0F); }

  // A digit 0-9 drawn with strokes in a box of `height` (width 0.6 of it).
  void Digit(int digit, glm::vec2 center, float height, float width, const Rgba& color);

  // Straight RGBA bytes, rows from the top.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  // Paints `color` over the pixels of the box, each by the coverage of the
  // signed distance `distance(point)` (negative inside), grown by `grow`.
  template <class F>
  void Fill(glm::vec2 boxMin, glm::vec2 boxMax, const Rgba& color, F&& distance);
  void Blend(int x, int y, const Rgba& color, float coverage);
  void PolygonGrown(const std::vector<glm::vec2>& points, const Rgba& color, float grow);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace pictures

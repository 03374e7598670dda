#pragma once
// A stand-in for a liquid drawn in a container. Its surface lies `Level()`
// world units above the effect object's position (level 0: the bottom);
// the liquid shows only at opacity 1. An optional `body` renderer is what a
// front end draws: it is tinted with the first colour (alpha = opacity) and
// stretched so that it fills from the bottom to the surface.
//
// Main thread only.

#include <glm/vec3.hpp>

#include "platform/core/color.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace platform {

class LiquidEffect : public Cloneable<LiquidEffect> {
 public:
  LiquidEffect() = default;
  LiquidEffect(const LiquidEffect& other)
      : Cloneable(other),
        body(other.body),
        level_(other.level_),
        opacity_(other.opacity_),
        color1_(other.color1_),
        color2_(other.color2_) {}

  // Set in the scene; may stay empty.
  ObjectRef<SpriteRenderer> body;

  float Level() const { return level_; }
  void SetLevel(float level);
  // 0 hides the liquid; any other value shows it (opacity 1).
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity);
  const Color& Color1() const { return color1_; }
  void SetColor1(const Color& color);
  const Color& Color2() const { return color2_; }
  void SetColor2(const Color& color);

  // The world height of the surface.
  float SurfaceHeight() const;
  // Moves `target` towards the surface, its position only: its height
  // closes (1 - damping) of the gap to the surface; x, z and its rotation
  // stay. A damping of 0 puts it on the surface at once.
  void MoveToSurface(Transform& target, float damping) const;

 protected:
  void Awake() override;

 private:
  void Refresh();

  float level_ = 0.0F;
  float opacity_ = 0.0F;
  Color color1_ = Color::White();
  Color color2_ = Color::White();
};

}  // namespace platform

#pragma once
// Draws a sprite tinted by a colour. Its extent is the sprite's rectangle
// in units (pixels / pixels per unit) around the object's position, shifted
// by the sprite's pivot.

#include <memory>
#include <utility>

#include "platform/assets/sprite.h"
#include "platform/core/color.h"
#include "platform/rendering/renderer.h"

namespace platform {

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
 public:
  // May be null.
  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  Bounds WorldBounds() const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
};

}  // namespace platform

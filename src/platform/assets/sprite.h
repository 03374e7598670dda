#pragma once
// A sprite asset: a named rectangle of a texture (the whole texture by
// default), with a pivot (the point of the rectangle placed at its object's
// position, 0..1 on each side; the centre by default) and a scale of pixels
// per world unit (100 by default). The sprite keeps its texture alive.

#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/assets/texture.h"
#include "platform/core/bounds.h"
#include "platform/scene/object.h"

namespace platform {

struct SpriteRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Sprite : public Object {
 public:
  Sprite(std::string name, std::shared_ptr<Texture> texture)
      : name_(std::move(name)), texture_(std::move(texture)) {
    if (texture_) rect_ = {0, 0, texture_->Width(), texture_->Height()};
  }
  Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect)
      : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}
  // `pivot` as fractions of the rectangle ((0, 0) is its lower left corner).
  Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect, glm::vec2 pivot)
      : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}
  // A scale that is not positive is taken as 100.
  Sprite(std::string name, std::shared_ptr<Texture> texture, SpriteRect rect, glm::vec2 pivot, float pixelsPerUnit)
      : name_(std::move(name)),
        texture_(std::move(texture)),
        rect_(rect),
        pivot_(pivot),
        pixelsPerUnit_(pixelsPerUnit > 0.0F ? pixelsPerUnit : 100.0F) {}

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const SpriteRect& Rect() const { return rect_; }
  // The sprite's origin as fractions of its rectangle; the centre by default.
  const glm::vec2& Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // The rectangle in world units around the pivot, in the sprite's own space.
  Bounds LocalBounds() const {
    const glm::vec2 size(static_cast<float>(rect_.width) / pixelsPerUnit_,
                         static_cast<float>(rect_.height) / pixelsPerUnit_);
    const glm::vec2 center = (glm::vec2(0.5F) - pivot_) * size;
    return {glm::vec3(center, 0.0F), glm::vec3(size, 0.0F)};
  }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  SpriteRect rect_;
  glm::vec2 pivot_{0.5F, 0.5F};
  float pixelsPerUnit_ = 100.0F;
};

// A handle to a sprite that something else owns (the asset library, a
// template): it keeps nothing alive, so the owner must outlive its use.
inline std::shared_ptr<const Sprite> BorrowSprite(const Sprite* sprite) {
  return std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite);
}

}  // namespace platform

#pragma once
// A sprite asset: a named rectangle of a texture (the whole texture by
// default). The sprite keeps its texture alive.

#include <memory>
#include <string>
#include <utility>

#include "platform/assets/texture.h"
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

  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const SpriteRect& Rect() const { return rect_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  SpriteRect rect_;
};

}  // namespace platform

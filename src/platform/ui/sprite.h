#pragma once
// Picture data as the UI refers to it. Nothing is drawn headless: a texture
// is a name and a pixel size, a sprite a named region of a texture. Loaded
// assets are shared; widgets hold them by shared pointer.

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace platform {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

struct Sprite {
  std::string name;
  glm::vec2 size{0.0F, 0.0F};              // pixels
  std::shared_ptr<const Texture> texture;  // may be null (a generated sprite)
};

}  // namespace platform

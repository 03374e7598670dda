#pragma once
// The highlight put on one sprite of the picture (the pooled template
// "Highlighter"): its own sprite, drawn at the highlighted sprite's sorting
// order, one unit in front of it.

#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/component.h"

namespace tintfold {

class Highlighter : public platform::Cloneable<Highlighter> {
 public:
  static constexpr const char* kAssetKey = "Highlighter";

  Highlighter() = default;
  // A copy looks up its own sprite renderer.
  Highlighter(const Highlighter& other) : Cloneable<Highlighter>(other) {}
  Highlighter& operator=(const Highlighter&) = delete;

  platform::SpriteRenderer* SpriteRenderer() const;
  // Takes sr's sorting order and moves to sr's position, z reduced by 1.
  void EnableHighlight(const platform::SpriteRenderer& sr);

 private:
  mutable platform::ObjectRef<platform::SpriteRenderer> spriteRenderer_;
};

}  // namespace tintfold

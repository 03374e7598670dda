#pragma once
// One pre-cut part of a gallery picture: a sprite (invisible until it is
// painted) with a sprite mask of the same shape, its own paint colour, and
// the authored required points (in the part's own coordinates) that
// painting removes. The paint emitter is shown only inside the part's mask.
//
// The object carries a SpriteRenderer and a SpriteMask; they are added at
// wake-up when missing.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "tintfold/gameplay/painting_point.h"

namespace tintfold {

class GalleryPart : public platform::Cloneable<GalleryPart> {
 public:
  // Brush tips closer than this (squared, in world units) paint a point.
  static constexpr float kPaintRadiusSquared = 1.0F;

  GalleryPart() = default;
  // A copy keeps the settings; its lookups and emitter are its own.
  GalleryPart(const GalleryPart& other);
  GalleryPart& operator=(const GalleryPart&) = delete;

  // [SECTION] Settings
  platform::Color Color = platform::Color::White();
  std::vector<glm::vec2> RequiredPoints;
  float PaintingPointRadius = 50.0F;  // at least 0

  platform::SpriteMask* SpriteMask() const;
  platform::SpriteRenderer* SpriteRenderer() const;
  // Made by Init.
  platform::ObjectRef<tintfold::PaintingPoint> PaintingPoint;
  // The part object's position among its siblings.
  int Index() const { return GetTransform().GetSiblingIndex(); }

  // Hides the artwork (colour 0, 0, 0, 0), draws it at order Index(),
  // masks with its own sprite, takes a pooled "PaintingPoint" emitter (the
  // asset loaded through the current scene container, waiting for it) one
  // unit behind the part, and moves the part to world depth 100. Throws
  // std::runtime_error when the emitter template cannot be loaded.
  void Init();
  // Moves the emitter (in Color) to the brush tip at depth 98 and removes
  // the required points within one unit of it.
  void Paint(const glm::vec2& point);
  // 1 once every required point is painted, else 0.
  double FillRate() const;
  // Shows the artwork (white tint) and clears the paint.
  void CompletePainting();

 protected:
  void Awake() override;

 private:
  mutable platform::ObjectRef<platform::SpriteMask> spriteMask_;
  mutable platform::ObjectRef<platform::SpriteRenderer> spriteRenderer_;
};

}  // namespace tintfold

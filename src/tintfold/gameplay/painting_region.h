#pragma once
// The paintable region of one level part: a sprite cut to the part's
// outline minus its holes (made by GeneratePaintingRegionJob), a sprite mask
// of the same shape, the paint emitter shown only inside that mask, and the
// grid of required points that painting removes.
//
// Init takes the outline in the space of the path's vertices, which is also
// the space in which the brush gives its position to the level part; the
// region is placed (in x and y) at the centre of the outline's bounds and
// its sprite covers the bounds at 100 pixels a unit. Texture row 0 is the
// lowest y of the bounds.
//
// The object carries a SpriteRenderer and a SpriteMask; they are added at
// wake-up when missing.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/assets/sprite.h"
#include "platform/core/color.h"
#include "platform/paths/vertex_path.h"
#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/component.h"
#include "tintfold/gameplay/jobs/generate_painting_region_job.h"
#include "tintfold/gameplay/painting_point.h"

namespace tintfold {

// A shape cut out of an outline (minus holes) as a painting region cuts it:
// a sprite of the outline's bounds at 100 pixels a unit, pivot at its
// centre, to be placed at `center`, and the required points in the
// outline's space. No sprite for an outline without area.
struct CutShape {
  std::shared_ptr<const platform::Sprite> sprite;
  glm::vec2 center{0.0F};
  // The outline's lowest corner: pixel (x, y) of the sprite's texture
  // stands for boundsMin + (x, y) / 100.
  glm::vec2 boundsMin{0.0F};
  std::vector<glm::vec2> requiredPoints;
};
// The vertices of a flattened path in the x-y plane, in order.
std::vector<glm::vec2> OutlineOf(const platform::VertexPath& path);

CutShape CutOutline(const std::string& name, const std::vector<glm::vec2>& outline,
                    const std::vector<std::vector<glm::vec2>>& holes);

class PaintingRegion : public platform::Cloneable<PaintingRegion> {
 public:
  static constexpr float kPixelsPerUnit = 100.0F;
  // Where the lowest outline point lands in the texture.
  static constexpr float kPixelMargin = 2.0F;

  PaintingRegion() = default;
  // A copy keeps the required points; its lookups and emitter are its own.
  PaintingRegion(const PaintingRegion& other);
  PaintingRegion& operator=(const PaintingRegion&) = delete;

  platform::SpriteRenderer* SpriteRenderer() const;
  platform::SpriteMask* SpriteMask() const;
  // The sprite renderer's tint.
  platform::Color GetColor() const;
  void SetColor(const platform::Color& color);
  // GetOrCreatePaintingPoint(true).
  PaintingPoint* GetPaintingPoint() { return GetOrCreatePaintingPoint(true); }
  // The sprite Init made (null before, or for an outline without area).
  const std::shared_ptr<const platform::Sprite>& RegionSprite() const { return sprite_; }

  // The required points in the outline's space, as Init left them.
  std::vector<glm::vec2> LocalRequiredPoints;

  // Builds sprite, mask and required points from `path` (its vertices in
  // order, closed implicitly) minus `excludes` (hole outlines; may be
  // empty); the sprite renderer draws at sorting order `idx`. The paint
  // emitter exists afterwards, hidden.
  void Init(int idx, const platform::VertexPath& path, const std::vector<const platform::VertexPath*>& excludes);

  // The region's emitter, made on first demand from the pooled template
  // "PaintingPoint" (loaded through the asset service of the current scene
  // container, waiting for the load) as a child of the region, cleared and
  // not emitting. Every call shows or hides it, gives it the sprite
  // renderer's sorting and masks it with the region's mask. Throws
  // std::runtime_error when the template cannot be loaded.
  PaintingPoint* GetOrCreatePaintingPoint(bool active);

  // GeneratePaintingRegionJob::Generate, for outlines already in pixels.
  static GeneratePaintingRegionJob::Result CreateTextureByPoints(const std::vector<glm::vec2>& points,
                                                                const std::vector<std::vector<glm::vec2>>& holes);

 protected:
  void Awake() override;

 private:
  mutable platform::ObjectRef<platform::SpriteRenderer> spriteRenderer_;
  mutable platform::ObjectRef<platform::SpriteMask> spriteMask_;
  platform::ObjectRef<PaintingPoint> paintingPoint_;
  std::shared_ptr<const platform::Sprite> sprite_;
};

// The region's sprite renderer; null for a missing region.
platform::SpriteRenderer* ToRenderer(PaintingRegion* region);

}  // namespace tintfold

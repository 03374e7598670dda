/*
 * Cuts a level part's shape into a sprite, a mask and a set of required points, and attaches the
 * paint emitter to it. Init flattens the paths to 2D outlines, CutOutline moves them into texture
 * pixels, has the job fill the texture and brings the resulting points back to the outline's
 * space. Init then moves the object to the centre of the bounds and hands one sprite to both
 * renderer and mask. GetOrCreatePaintingPoint reads the sprite renderer's sorting, so the order is
 * set before it is called.
 */
#include "tintfold/gameplay/painting_region.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <glm/common.hpp>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/utilities/container/container_utils.h"
#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/di/di_container.h"
#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"

namespace tintfold {
namespace {

struct Rect2 {
  glm::vec2 min;
  glm::vec2 size;
};

// The bounding rectangle, grown from a zero-size one at the first point.
Rect2 BoundsOf(const std::vector<glm::vec2>& points) {
  // Needs at least one point, since front() of an empty vector is undefined; CutOutline returns
  // before this for an empty outline.
  glm::vec2 low = points.front();
  glm::vec2 high = points.front();
  for (const glm::vec2& p : points) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return {low, high - low};
}

std::vector<glm::vec2> ToPixels(std::vector<glm::vec2> points, const glm::vec2& min) {
  // With min (1, 2), the point (1.5, 2) becomes (0.5 * 100 + 2, 0 * 100 + 2) = (52, 2). The vector
  // is a parameter by value, so the caller's outline keeps its own units.
  for (glm::vec2& p : points) p = (p - min) * PaintingRegion::kPixelsPerUnit + glm::vec2(PaintingRegion::kPixelMargin);
  return points;
}

}  // namespace

std::vector<glm::vec2> OutlineOf(const platform::VertexPath& path) {
  std::vector<glm::vec2> points;
  points.reserve(static_cast<std::size_t>(path.NumPoints()));
  for (int i = 0; i < path.NumPoints(); ++i) points.emplace_back(path.GetPoint(i).x, path.GetPoint(i).y);
  return points;
}

CutShape CutOutline(const std::string& name, const std::vector<glm::vec2>& outline,
                    const std::vector<std::vector<glm::vec2>>& holes) {
  CutShape shape;
  if (outline.empty()) return shape;
  const Rect2 bounds = BoundsOf(outline);
  // Corners (1, 2) and (3, 6) give size (2, 4) and centre (2, 4).
  shape.center = bounds.min + bounds.size / 2.0F;
  shape.boundsMin = bounds.min;
  std::vector<std::vector<glm::vec2>> pixelHoles;
  pixelHoles.reserve(holes.size());
  // Holes are shifted by the outline's lowest corner, not by their own, so that they keep their
  // place relative to the outline in the shared pixel space.
  for (const auto& hole : holes) pixelHoles.push_back(ToPixels(hole, bounds.min));
  GeneratePaintingRegionJob::Result made =
      PaintingRegion::CreateTextureByPoints(ToPixels(outline, bounds.min), pixelHoles);
  // Without a texture the sprite stays null, but centre and lowest corner are already filled in,
  // so Init still places the region.
  if (made.texture) {
    const platform::SpriteRect rect{0, 0, made.texture->Width(), made.texture->Height()};
    shape.sprite = std::make_shared<platform::Sprite>(name, made.texture, rect, glm::vec2(0.5F, 0.5F),
                                                      PaintingRegion::kPixelsPerUnit);
  }
  shape.requiredPoints.reserve(made.points.size());
  for (const glm::vec2& q : made.points) shape.requiredPoints.push_back(q / PaintingRegion::kPixelsPerUnit + bounds.min);
  return shape;
}

// The sprite is shared with the original, not cut again. The references to renderer, mask and
// emitter start empty, because copying them would tie the new region to the components and the
// paint of the old one.
PaintingRegion::PaintingRegion(const PaintingRegion& other)
    : Cloneable<PaintingRegion>(other), LocalRequiredPoints(other.LocalRequiredPoints), sprite_(other.sprite_) {}

platform::SpriteRenderer* PaintingRegion::SpriteRenderer() const { return EngineUtils::GOS(*this, spriteRenderer_); }
platform::SpriteMask* PaintingRegion::SpriteMask() const { return EngineUtils::GOS(*this, spriteMask_); }

platform::Color PaintingRegion::GetColor() const { return SpriteRenderer()->GetColor(); }
void PaintingRegion::SetColor(const platform::Color& color) { SpriteRenderer()->SetColor(color); }

// The accessors' results are dereferenced without a null test in Init and the colour methods, so
// both components have to exist before those are called.
void PaintingRegion::Awake() {
  corbelin::EngineExtension::GetOrAddComponent<platform::SpriteRenderer>(GetGameObject());
  corbelin::EngineExtension::GetOrAddComponent<platform::SpriteMask>(GetGameObject());
}

void PaintingRegion::Init(int idx, const platform::VertexPath& path,
                          const std::vector<const platform::VertexPath*>& excludes) {
  // Has to come before GetOrCreatePaintingPoint below, which copies this order to the emitter and
  // derives the mask's range from it.
  SpriteRenderer()->SetSortingOrder(idx);
  std::vector<std::vector<glm::vec2>> holes;
  holes.reserve(excludes.size());
  for (const platform::VertexPath* exclude : excludes) {
    // Null entries are skipped, so a caller may pass a list with gaps.
    if (exclude) holes.push_back(OutlineOf(*exclude));
  }
  const std::vector<glm::vec2> outline = OutlineOf(path);
  CutShape shape = CutOutline(Name(), outline, holes);
  if (!outline.empty()) {
    platform::Transform& transform = GetTransform();
    // Only x and y follow the outline; z is read back and kept. An empty outline has no centre, so
    // the object then stays where it is.
    transform.SetPosition({shape.center.x, shape.center.y, transform.Position().z});
  }
  // Replaces the result of an earlier Init. For an empty outline this stores a null sprite and no
  // points, which clears the renderer and the mask below.
  sprite_ = std::move(shape.sprite);
  LocalRequiredPoints = std::move(shape.requiredPoints);
  GetOrCreatePaintingPoint(false);
  SpriteRenderer()->SetSprite(sprite_);
  SpriteMask()->SetSprite(sprite_);
}

PaintingPoint* PaintingRegion::GetOrCreatePaintingPoint(bool active) {
  if (!paintingPoint_) {
    auto assets = corbelin::ContainerUtils::GetCurrentContainer().Resolve<corbelin::IGameAssets>();
    platform::GameObject* prefab = assets->ForceLoadAsset<platform::GameObject>(PaintingPoint::kAssetKey, true);
    if (!prefab) throw std::runtime_error("The asset \"PaintingPoint\" could not be loaded for the painting region");
    platform::GameObject* spawned = corbelin::ObjectPoolExtensions::Spawn(prefab, &GetTransform());
    PaintingPoint* point = spawned ? spawned->GetComponent<PaintingPoint>() : nullptr;
    if (!point) throw std::runtime_error("The asset \"PaintingPoint\" has no PaintingPoint component");
    // Stored only after both checks have passed, so a failed attempt leaves the reference empty
    // and the next call tries again.
    paintingPoint_ = point;
    // The instance comes from the object pool and may bring particles or running emission from an
    // earlier use. This reset happens once, when the region takes the emitter; later calls leave
    // existing paint alone.
    point->Clear();
    point->SetEnableEmitter(false);
  }
  PaintingPoint& point = *paintingPoint_;
  point.GetGameObject().SetActive(active);
  // The sorting goes first because SetMask reads it back from the emitter's renderer. For a region
  // at order 3 the paint gets order 3 and the mask the range 3 to 4.
  point.SetSortingRenderer(SpriteRenderer()->SortingLayerID(), SpriteRenderer()->SortingOrder());
  point.SetMask(*SpriteMask());
  return &point;
}

GeneratePaintingRegionJob::Result PaintingRegion::CreateTextureByPoints(
    const std::vector<glm::vec2>& points, const std::vector<std::vector<glm::vec2>>& holes) {
  return GeneratePaintingRegionJob::Generate(points, holes);
}

platform::SpriteRenderer* ToRenderer(PaintingRegion* region) { return region ? region->SpriteRenderer() : nullptr; }

}  // namespace tintfold

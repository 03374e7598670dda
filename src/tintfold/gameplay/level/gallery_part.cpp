/*
 * Runs one part of a picture from hidden to painted. Init clears the renderer's colour, gives the
 * mask the same sprite and spawns an emitter tied to that mask; it has to run before Paint can
 * show anything. Paint moves the emitter and strikes off the required points it reaches, FillRate
 * reports when none remain, and CompletePainting reveals the sprite.
 */
#include "tintfold/gameplay/level/gallery_part.h"

#include <stdexcept>

#include "corbelin/asset_library/i_game_assets.h"
#include "corbelin/object_pool/object_pool_extensions.h"
#include "corbelin/utilities/container/container_utils.h"
#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/di/di_container.h"
#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"

namespace tintfold {

// The emitter and the cached renderer and mask are not copied, so a copy does not share them with
// its source and needs its own Init.
GalleryPart::GalleryPart(const GalleryPart& other)
    : Cloneable<GalleryPart>(other),
      Color(other.Color),
      RequiredPoints(other.RequiredPoints),
      PaintingPointRadius(other.PaintingPointRadius) {}

void GalleryPart::Awake() {
  corbelin::EngineExtension::GetOrAddComponent<platform::SpriteRenderer>(GetGameObject());
  corbelin::EngineExtension::GetOrAddComponent<platform::SpriteMask>(GetGameObject());
}

platform::SpriteMask* GalleryPart::SpriteMask() const { return EngineUtils::GOS(*this, spriteMask_); }
platform::SpriteRenderer* GalleryPart::SpriteRenderer() const { return EngineUtils::GOS(*this, spriteRenderer_); }

void GalleryPart::Init() {
  platform::SpriteRenderer& renderer = *SpriteRenderer();
  renderer.SetColor(platform::Color::Clear());
  // Set before the emitter is given this renderer's sorting order below.
  renderer.SetSortingOrder(Index());
  SpriteMask()->SetSprite(renderer.GetSprite());

  auto assets = corbelin::ContainerUtils::GetCurrentContainer().Resolve<corbelin::IGameAssets>();
  platform::GameObject* prefab = assets->ForceLoadAsset<platform::GameObject>(PaintingPoint::kAssetKey, true);
  if (!prefab) throw std::runtime_error("The asset \"PaintingPoint\" could not be loaded for " + Name());
  platform::GameObject* spawned = corbelin::ObjectPoolExtensions::Spawn(prefab, &GetTransform());
  tintfold::PaintingPoint* emitter = spawned ? spawned->GetComponent<tintfold::PaintingPoint>() : nullptr;
  if (!emitter) throw std::runtime_error("The asset \"PaintingPoint\" has no PaintingPoint component");
  PaintingPoint = emitter;

  emitter->Clear();
  emitter->SetEnableEmitter(false);
  emitter->GetTransform().SetLocalPosition({0.0F, 0.0F, -1.0F});
  emitter->SetRadius(PaintingPointRadius);

  platform::Transform& transform = GetTransform();
  const glm::vec3 position = transform.Position();
  // World depth 100; Paint places the emitter at 98, keeping the two apart.
  transform.SetPosition({position.x, position.y, 100.0F});

  emitter->SetSortingRenderer(renderer.SortingLayerID(), renderer.SortingOrder());
  emitter->SetMask(*SpriteMask());
}

void GalleryPart::Paint(const glm::vec2& point) {
  if (PaintingPoint) {
    PaintingPoint->SetColor(Color);
    PaintingPoint->GetTransform().SetPosition({point.x, point.y, 98.0F});
  }
  const platform::Transform& transform = GetTransform();
  // Required points are local to the part, so each is taken to world space and compared in x and y
  // only. A point exactly on the radius stays, and points are struck off even without an emitter.
  std::erase_if(RequiredPoints, [&](const glm::vec2& r) {
    const glm::vec3 w = transform.TransformPoint({r.x, r.y, 0.0F});
    const float dx = point.x - w.x;
    const float dy = point.y - w.y;
    return dx * dx + dy * dy < kPaintRadiusSquared;
  });
}

// There are no values in between: a part with no required points counts as full from the start.
double GalleryPart::FillRate() const { return RequiredPoints.empty() ? 1.0 : 0.0; }

void GalleryPart::CompletePainting() {
  SpriteRenderer()->SetColor(platform::Color::White());
  if (PaintingPoint) PaintingPoint->Clear();
}

}  // namespace tintfold

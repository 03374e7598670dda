/*
 * Drives one particle emitter as paint. The accessors read and write the particle system or its
 * renderer directly, so colour, size and sorting have no second copy here. SetMask takes its range
 * from the renderer's current sorting, so SetSortingRenderer has to run first, and a later change
 * of sorting needs another SetMask.
 */
#include "tintfold/gameplay/painting_point.h"

#include "platform/scene/game_object.h"
#include "tintfold/common/engine_utils.h"

namespace tintfold {

platform::ParticleSystem* PaintingPoint::Emitter() const { return EngineUtils::GOS(*this, emitter_); }

platform::ParticleSystemRenderer* PaintingPoint::EmitterRenderer() const {
  return EngineUtils::GOS(*this, emitterRenderer_);
}

// Like the other accessors, this uses the result of Emitter() without a null test, so the object
// must carry a particle system.
bool PaintingPoint::EnableEmitter() const { return Emitter()->EmissionEnabled(); }

void PaintingPoint::SetEnableEmitter(bool enabled) {
  platform::ParticleSystem* emitter = Emitter();
  if (emitter->EmissionEnabled() != enabled) emitter->SetEmissionEnabled(enabled);
}

float PaintingPoint::Radius() const { return Emitter()->StartSizeMultiplier(); }

void PaintingPoint::SetRadius(float radius) { Emitter()->SetStartSizeMultiplier(radius); }

platform::Color PaintingPoint::GetColor() const { return Emitter()->StartColor().GetColor(); }

void PaintingPoint::SetColor(const platform::Color& color) {
  Emitter()->SetStartColor(platform::MinMaxGradient::Constant(color));
}

void PaintingPoint::SetMask(platform::SpriteMask& mask) {
  platform::ParticleSystemRenderer* renderer = EmitterRenderer();
  const int layer = renderer->SortingLayerID();
  const int order = renderer->SortingOrder();
  // An emitter at order 5 gives a range from back 5 to front 6 on its own layer, one step wide.
  mask.SetIsCustomRangeActive(true);
  mask.SetFrontSortingOrder(order + 1);
  mask.SetFrontSortingLayerID(layer);
  mask.SetBackSortingOrder(order);
  mask.SetBackSortingLayerID(layer);
  renderer->SetMaskInteraction(platform::SpriteMaskInteraction::VisibleInsideMask);
}

void PaintingPoint::SetSortingRenderer(int sortingLayerID, int sortingOrder) {
  platform::ParticleSystemRenderer* renderer = EmitterRenderer();
  renderer->SetSortingLayerID(sortingLayerID);
  renderer->SetSortingOrder(sortingOrder);
}

void PaintingPoint::Clear() { Emitter()->Clear(true); }

}  // namespace tintfold

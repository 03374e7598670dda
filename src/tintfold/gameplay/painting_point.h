#pragma once
// The paint under the brush: one particle emitter (the pooled template
// "PaintingPoint") shown only inside a sprite mask, in a colour and size the
// painting sets.

#include "platform/core/color.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/rendering/sprite_mask.h"
#include "platform/scene/component.h"

namespace tintfold {

class PaintingPoint : public platform::Cloneable<PaintingPoint> {
 public:
  static constexpr const char* kAssetKey = "PaintingPoint";

  PaintingPoint() = default;
  // A copy looks its emitter up again on its own object.
  PaintingPoint(const PaintingPoint& other) : Cloneable<PaintingPoint>(other) {}
  PaintingPoint& operator=(const PaintingPoint&) = delete;

  // The emitter and its renderer on the same object (null when missing).
  platform::ParticleSystem* Emitter() const;
  platform::ParticleSystemRenderer* EmitterRenderer() const;

  // Whether the emitter emits; set only writes when the value changes.
  bool EnableEmitter() const;
  void SetEnableEmitter(bool enabled);
  // The emitter's start-size multiplier.
  float Radius() const;
  void SetRadius(float radius);
  // The emitter's start colour; set makes it that one constant colour.
  platform::Color GetColor() const;
  void SetColor(const platform::Color& color);

  // Masks the paint with `mask`: the mask takes a custom sorting range from
  // the emitter's own sorting (back: its order, front: its order + 1, both
  // on its layer), and the emitter shows only inside masks.
  void SetMask(platform::SpriteMask& mask);
  void SetSortingRenderer(int sortingLayerID, int sortingOrder);
  // Removes every live particle of the emitter and of the emitters below it.
  void Clear();

 private:
  mutable platform::ObjectRef<platform::ParticleSystem> emitter_;
  mutable platform::ObjectRef<platform::ParticleSystemRenderer> emitterRenderer_;
};

}  // namespace tintfold

#pragma once
// The base of everything drawn in the world: whether it is on, its place in
// the draw order (sorting layer, then order within it), its shared material,
// how sprite masks affect it, and its extent in the world (WorldBounds).
// Subclasses derive through Cloneable<Derived, Renderer>.

#include <memory>
#include <string>

#include "platform/core/bounds.h"
#include "platform/rendering/material.h"
#include "platform/rendering/sorting_layer.h"
#include "platform/scene/component.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Behaviour {
 public:
  int SortingLayerID() const { return sortingLayerId_; }
  void SetSortingLayerID(int id) { sortingLayerId_ = id; }
  std::string SortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }
  void SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::NameToID(name); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // May be null.
  const std::shared_ptr<Material>& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }

  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

  // The drawn extent in world space; an empty box at the object's position
  // when there is nothing to draw.
  virtual Bounds WorldBounds() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer&) = default;
  // The box of `local` moved by the object's local-to-world placement.
  Bounds ToWorld(const Bounds& local) const;

 private:
  int sortingLayerId_ = SortingLayer::kDefaultId;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

}  // namespace platform

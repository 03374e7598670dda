#pragma once
// A sprite mask: the shape of its sprite, inside which renderers with
// SpriteMaskInteraction::VisibleInsideMask are drawn. With a custom range it
// masks only renderers whose sorting lies between its back (inclusive) and
// front (exclusive) sorting layer and order.

#include <memory>
#include <utility>

#include "platform/assets/sprite.h"
#include "platform/rendering/renderer.h"

namespace platform {

class SpriteMask : public Cloneable<SpriteMask, Renderer> {
 public:
  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  bool IsCustomRangeActive() const { return isCustomRangeActive_; }
  void SetIsCustomRangeActive(bool active) { isCustomRangeActive_ = active; }
  int FrontSortingLayerID() const { return frontSortingLayerId_; }
  void SetFrontSortingLayerID(int id) { frontSortingLayerId_ = id; }
  int FrontSortingOrder() const { return frontSortingOrder_; }
  void SetFrontSortingOrder(int order) { frontSortingOrder_ = order; }
  int BackSortingLayerID() const { return backSortingLayerId_; }
  void SetBackSortingLayerID(int id) { backSortingLayerId_ = id; }
  int BackSortingOrder() const { return backSortingOrder_; }
  void SetBackSortingOrder(int order) { backSortingOrder_ = order; }

  Bounds WorldBounds() const override { return sprite_ ? ToWorld(sprite_->LocalBounds()) : Renderer::WorldBounds(); }

 private:
  std::shared_ptr<const Sprite> sprite_;
  bool isCustomRangeActive_ = false;
  int frontSortingLayerId_ = SortingLayer::kDefaultId;
  int frontSortingOrder_ = 0;
  int backSortingLayerId_ = SortingLayer::kDefaultId;
  int backSortingOrder_ = 0;
};

}  // namespace platform

#pragma once
// An image: a sprite tinted by the graphic's colour, with the aspect and
// fill settings the UI reads.

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ui/graphic.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"

namespace platform {

class Image : public Cloneable<Image, Graphic> {
 public:
  Image() = default;
  explicit Image(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  // May be null (an image without a picture still takes hits).
  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // Scales the sprite's pixels per unit for this image: above 1 its picture
  // (and the borders of a sliced one) is drawn denser, below 1 coarser.
  // Kept at 0.01 at least, as a zero or negative density has no meaning.
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = std::max(0.01F, multiplier); }

  // The shown fraction of a filled image, clamped to [0, 1].
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0F, 1.0F); }

  // Whether the sprite's own outline is drawn rather than its rectangle
  // (the front ends draw the rectangle either way).
  bool UseSpriteMesh() const { return useSpriteMesh_; }
  void SetUseSpriteMesh(bool use) { useSpriteMesh_ = use; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  bool preserveAspect_ = false;
  bool useSpriteMesh_ = false;
  float fillAmount_ = 1.0F;
  float pixelsPerUnitMultiplier_ = 1.0F;
};

// A texture shown as it is.
class RawImage : public Cloneable<RawImage, Graphic> {
 public:
  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

 private:
  std::shared_ptr<const Texture> texture_;
};

}  // namespace platform

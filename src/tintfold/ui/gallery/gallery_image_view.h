#pragma once
// The UI copy of a gallery picture (asset "GalleryImage_<id>"): its regions
// are the UI images under PaintingRegionsContainer, in hierarchy order, one
// per picture part.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace tintfold {

class GalleryImageView : public platform::Cloneable<GalleryImageView> {
 public:
  GalleryImageView() = default;
  GalleryImageView(const GalleryImageView& other) = default;

  // Setting: the child whose UI images are the regions.
  platform::ObjectRef<platform::GameObject> PaintingRegionsContainer;

  // Every UI image under the container (inactive ones included), depth
  // first; none without a container.
  std::vector<platform::Image*> GetAllPaintingRegionsImage() const;

  // Authoring aid: turns a picture object (sprite renderers with their
  // gallery parts) into its UI copy: the root and the regions' container get
  // UI rectangles (the root a canvas renderer too), and each active sprite
  // renderer becomes a UI image drawing the same sprite's own outline,
  // tinted with its part's colour (opaque black without a part); the
  // renderer, its mask and its part are taken off.
  void ConvertToUI();
};

}  // namespace tintfold

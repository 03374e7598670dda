#pragma once
// The root of a gallery picture asset ("Gallery_<id>"): its pre-cut parts
// under PaintingRegionsContainer, in hierarchy order.

#include <vector>

#include "platform/rendering/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "tintfold/gameplay/level/gallery_part.h"

namespace tintfold {

class Gallery : public platform::Cloneable<Gallery> {
 public:
  Gallery() = default;
  // A copy finds its own parts (the container is re-aimed at its own tree).
  Gallery(const Gallery& other) : Cloneable<Gallery>(other), PaintingRegionsContainer(other.PaintingRegionsContainer) {}
  Gallery& operator=(const Gallery&) = delete;

  // Setting: the object under which the parts lie.
  platform::ObjectRef<platform::GameObject> PaintingRegionsContainer;

  // The cached parts when there is at least one; otherwise (re)filled with
  // every active GalleryPart on or below the container, in hierarchy order.
  const std::vector<platform::ObjectRef<GalleryPart>>& GalleryParts();
  std::vector<platform::SpriteRenderer*> AllRenderers();
  // The number in the picture object's name (the first "Gallery_<digits>");
  // throws std::runtime_error for a name without one.
  int Id() const;

  // GalleryPart::Init on every part, in order.
  void Init();

 protected:
  void Awake() override;

 private:
  std::vector<platform::ObjectRef<GalleryPart>> galleryParts_;
};

}  // namespace tintfold

#include "tintfold/ui/gallery/gallery_image_view.h"

#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/gameplay/level/gallery_part.h"

namespace tintfold {

std::vector<platform::Image*> GalleryImageView::GetAllPaintingRegionsImage() const {
  platform::GameObject* container = PaintingRegionsContainer.Get();
  if (!container) return {};
  return container->GetComponentsInChildren<platform::Image>(true);
}

void GalleryImageView::ConvertToUI() {
  // The engine cannot take a component off an object, so the sprite parts
  // are switched off instead; the UI images take their place.
  for (platform::SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<platform::SpriteRenderer>(false)) {
    platform::GameObject& object = renderer->GetGameObject();
    auto* image = object.GetComponent<platform::Image>();
    if (!image) image = &object.AddComponent<platform::Image>();
    image->SetSprite(renderer->GetSprite());
    auto* part = object.GetComponent<GalleryPart>();
    image->SetColor(part ? part->Color : platform::Color::Black());
    if (part) part->SetEnabled(false);
    if (auto* mask = object.GetComponent<platform::SpriteMask>()) mask->SetEnabled(false);
    renderer->SetEnabled(false);
  }
}

}  // namespace tintfold

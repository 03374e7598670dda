/*
 * Lists a picture's region images and converts a sprite-based picture object into UI images in
 * place. The conversion handles the root and the container first, then each renderer, reading what
 * it needs from an old component before destroying it.
 */
#include "tintfold/ui/gallery/gallery_image_view.h"

#include "platform/rendering/sprite_mask.h"
#include "platform/rendering/sprite_renderer.h"
#include "platform/ui/canvas_renderer.h"
#include "platform/ui/rect_transform.h"
#include "tintfold/gameplay/level/gallery_part.h"

namespace tintfold {

std::vector<platform::Image*> GalleryImageView::GetAllPaintingRegionsImage() const {
  platform::GameObject* container = PaintingRegionsContainer.Get();
  if (!container) return {};
  return container->GetComponentsInChildren<platform::Image>(true);
}

void GalleryImageView::ConvertToUI() {
  platform::GameObject& root = GetGameObject();
  platform::ReplaceTransform<platform::RectTransform>(root);
  // The check keeps a second run from adding another canvas renderer.
  if (!root.GetComponent<platform::CanvasRenderer>()) root.AddComponent<platform::CanvasRenderer>();
  if (platform::GameObject* container = PaintingRegionsContainer.Get()) {
    platform::ReplaceTransform<platform::RectTransform>(*container);
  }
  // Passing false skips inactive objects, so a hidden region keeps its sprite renderer, while the
  // listing above passes true and includes hidden images.
  for (platform::SpriteRenderer* renderer : root.GetComponentsInChildren<platform::SpriteRenderer>(false)) {
    platform::GameObject& object = renderer->GetGameObject();
    auto* image = object.GetComponent<platform::Image>();
    if (!image) image = &object.AddComponent<platform::Image>();
    image->SetSprite(renderer->GetSprite());
    auto* part = object.GetComponent<GalleryPart>();
    image->SetColor(part ? part->Color : platform::Color::Black());
    image->SetUseSpriteMesh(true);
    // The part goes only after its colour has been copied to the image.
    if (part) platform::DestroyImmediate(*part);
    if (auto* mask = object.GetComponent<platform::SpriteMask>()) platform::DestroyImmediate(*mask);
    // The renderer goes last, as the object and the sprite were both reached through it.
    platform::DestroyImmediate(*renderer);
  }
}

}  // namespace tintfold

/*
 * Assembles view templates from small pieces. Area creates and places each child, and the text,
 * image, slider and button helpers add components to what it returns. Pictures come from the
 * resources through a cache that doesn't own them, with a one-pixel sprite as the fallback.
 * ViewRoot makes the top object, to which the caller still adds its own view component.
 */
#include "corbelin/screenflow/common_screen/view_template_builder.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "platform/assets/image_decoder.h"
#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/resources/resources.h"
#include "platform/timeline/playable_director.h"
#include "platform/ui/canvas_group.h"

namespace corbelin::view_template {

// The cast is unchecked: pass only objects created with a RectTransform, as the ones made here
// are.
platform::RectTransform& RectOf(platform::GameObject& object) {
  return static_cast<platform::RectTransform&>(object.GetTransform());
}

platform::GameObject& Area(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& child = platform::GameObject::CreateTemplate<platform::RectTransform>(name);
  platform::RectTransform& rect = RectOf(child);
  rect.SetParent(&parent.GetTransform(), false);
  rect.SetAnchorMin(min);
  rect.SetAnchorMax(max);
  // The size delta is added to the span between the anchors, so zero makes the child fit it
  // exactly. In a parent of 1000 by 500, anchors (0.1, 0.2) to (0.5, 0.6) give 400 by 200.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return child;
}

platform::GameObject& Stretched(platform::GameObject& parent, const std::string& name) {
  return Area(parent, name, {0, 0}, {1, 1});
}

platform::Text& TextIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                       const std::string& text) {
  auto& label = Area(parent, name, min, max).AddComponent<platform::Text>(text);
  // Text lies over other elements, such as a button's image, and must let touches through to them.
  label.SetRaycastTarget(false);
  return label;
}

platform::Image& ImageIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  return Area(parent, name, min, max).AddComponent<platform::Image>();
}

platform::Slider& SliderIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
  platform::GameObject& area = Area(parent, name, min, max);
  ImageIn(area, "Fill", {0, 0}, {1, 1}).SetRaycastTarget(false);
  auto& slider = area.AddComponent<platform::Slider>();
  slider.SetRange(0.0F, 1.0F);
  return slider;
}

std::shared_ptr<const platform::Sprite> ShippedPicture(const std::string& name) {
  // Weak pointers let a picture go once its last user drops it; the next request then finds an
  // expired entry, reads the file again and replaces the entry. The map has no lock, so calls must
  // not run at the same time on several threads.
  static std::unordered_map<std::string, std::weak_ptr<const platform::Sprite>> shared;
  if (auto it = shared.find(name); it != shared.end()) {
    if (std::shared_ptr<const platform::Sprite> kept = it->second.lock()) return kept;
  }
  const std::optional<std::string> file =
      platform::Resources::ReadText(std::string(kPicturesFolder) + "/" + name + ".png");
  std::shared_ptr<platform::Texture> texture = file ? platform::DecodeImage(name, *file) : nullptr;
  // A file that is absent and one that can't be decoded both end here. Neither result is stored,
  // so a later call tries again.
  if (!texture) return nullptr;
  auto sprite = std::make_shared<const platform::Sprite>(name, std::move(texture));
  shared[name] = sprite;
  return sprite;
}

std::shared_ptr<const platform::Sprite> PlainSprite(const std::string& name) {
  if (std::shared_ptr<const platform::Sprite> picture = ShippedPicture(name)) return picture;
  return std::make_shared<platform::Sprite>(name, std::make_shared<platform::Texture>(name, 1, 1));
}

platform::Image& PictureIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                           const std::string& picture, bool keepShape) {
  platform::Image& image = ImageIn(parent, name, min, max);
  image.SetSprite(PlainSprite(picture));
  image.SetPreserveAspect(keepShape);
  image.SetRaycastTarget(false);
  return image;
}

platform::Button& ButtonIn(platform::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                           const std::string& label) {
  platform::GameObject& object = Area(parent, name, min, max);
  object.AddComponent<platform::Image>();
  auto& button = object.AddComponent<platform::Button>();
  // An empty label creates no child at all, so code that looks for "Label" must allow for its
  // absence.
  if (!label.empty()) TextIn(object, "Label", {0, 0}, {1, 1}, label);
  return button;
}

platform::GameObject& ViewRoot(const std::string& key, double seconds, bool backdrop) {
  platform::GameObject& root = platform::GameObject::CreateTemplate<platform::RectTransform>(key);
  RectOf(root).StretchToParent();
  root.AddComponent<platform::CanvasGroup>();
  // Black at half opacity. Its raycast setting is left alone, unlike that of the pictures and
  // labels above, because the backdrop has to catch touches.
  if (backdrop) root.AddComponent<platform::Image>().SetColor({0, 0, 0, 0.5F});
  // The key "Shop" with 0.3 seconds gives the timelines "ShopIntro" and "ShopOutro", each lasting
  // 0.3.
  auto& intro = root.AddComponent<platform::PlayableDirector>(
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{key + "Intro", seconds}));
  auto& outro = root.AddComponent<platform::PlayableDirector>(
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{key + "Outro", seconds}));
  auto& transition = root.AddComponent<UIScreenTransition>();
  // Both directors sit on the same object, so a lookup by type couldn't tell them apart; the
  // transition is told which is which.
  transition.SetIntroAnimation(&intro);
  transition.SetOutroAnimation(&outro);
  return root;
}

}  // namespace corbelin::view_template

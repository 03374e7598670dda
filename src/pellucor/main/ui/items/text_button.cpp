/*
 * Runs callers' callbacks on clicks and fills in labels and images. TextButton attaches each
 * callback to the button as its own listener and maps the callback's address to the listener id,
 * so the same handle can detach it later. TextAdsButton has one click subscription instead, and
 * runs its callback list once the rewarded ad is earned. Awake re-aims the widget references of a
 * copy; where one is unset, only that widget's step is skipped.
 */
#include "pellucor/main/ui/items/text_button.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

// [SECTION] TextButton

TextButton::TextButton(const TextButton& other)
    : Cloneable(other), button(other.button), text(other.text), copiedFrom_(&other.GetGameObject()) {}

void TextButton::Awake() {
  button = corbelin::ReaimFromSource(button, copiedFrom_.Get(), GetGameObject());
  text = corbelin::ReaimFromSource(text, copiedFrom_.Get(), GetGameObject());
}

void TextButton::BindData(const std::string& label) {
  if (platform::Text* shown = text.Get()) shown->SetText(label);
}

void TextButton::AddListener(UICallback callback) {
  if (!callback) return;
  if (platform::Button* target = button.Get()) {
    // The listener holds the shared handle by value, so the function stays alive while attached
    // and its address remains a valid key in listeners_.
    const platform::UIEvent::ListenerId id = target->OnClick().AddListener([callback] {
      if (*callback) (*callback)();
    });
    listeners_[callback.get()] = id;
  }
  // Remembered even when there is no button, so callbacks_ can hold a handle that listeners_
  // lacks.
  callbacks_.push_back(std::move(callback));
}

void TextButton::RemoveListener(const UICallback& callback) {
  // Found by address, not by content: a second handle made from the same lambda is a different key
  // and removes nothing.
  if (auto it = listeners_.find(callback.get()); it != listeners_.end()) {
    if (platform::Button* target = button.Get()) target->OnClick().RemoveListener(it->second);
    listeners_.erase(it);
  }
  std::erase(callbacks_, callback);
}

void TextButton::RemoveAllListener() {
  // RemoveListener erases from callbacks_, so the loop walks a copy.
  const std::vector<UICallback> remembered = callbacks_;
  for (const UICallback& callback : remembered) RemoveListener(callback);
  callbacks_.clear();
}

// [SECTION] TextAdsButton

TextAdsButton::TextAdsButton(const TextAdsButton& other)
    : Cloneable(other), adsButton(other.adsButton), text(other.text), copiedFrom_(&other.GetGameObject()) {}

void TextAdsButton::Awake() {
  adsButton = corbelin::ReaimFromSource(adsButton, copiedFrom_.Get(), GetGameObject());
  text = corbelin::ReaimFromSource(text, copiedFrom_.Get(), GetGameObject());
}

void TextAdsButton::OnViewReady(std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper) {
  adServiceWrapper_ = std::move(adServiceWrapper);
  if (halvane::HalvaneAdsButton* button = adsButton.Get()) {
    button->OnViewReady(adServiceWrapper_);
    clicked_ = button->OnClick().Subscribe([this] { OnClickAdsButton(); });
  }
}

void TextAdsButton::BindDataAdsButton(const std::string& placement) {
  if (halvane::HalvaneAdsButton* button = adsButton.Get()) button->BindData(placement);
  placement_ = placement;
}

void TextAdsButton::BindDataText(const std::string& label) {
  if (platform::Text* shown = text.Get()) shown->SetText(label);
}

void TextAdsButton::OnClickAdsButton() {
  if (!adServiceWrapper_) return;
  // The widget may be destroyed before the ad ends, so the reward step checks an object reference
  // instead of capturing this. It reads callbacks_ only then, so changes made while the ad plays
  // count.
  const platform::ObjectRef<TextAdsButton> self(this);
  adServiceWrapper_->ShowRewardedAd(placement_, [self] {
    if (TextAdsButton* earned = self.Get()) InvokeAll(earned->callbacks_);
  });
}

// [SECTION] TextImage

TextImage::TextImage(const TextImage& other)
    : Cloneable(other), image(other.image), text(other.text), copiedFrom_(&other.GetGameObject()) {}

void TextImage::Awake() {
  image = corbelin::ReaimFromSource(image, copiedFrom_.Get(), GetGameObject());
  text = corbelin::ReaimFromSource(text, copiedFrom_.Get(), GetGameObject());
}

void TextImage::SetText(const std::string& label) {
  if (platform::Text* shown = text.Get()) shown->SetText(label);
}

void TextImage::SetImage(std::shared_ptr<const platform::Sprite> sprite) {
  if (platform::Image* shown = image.Get()) shown->SetSprite(std::move(sprite));
}

void TextImage::SetColor(const platform::Color& color) {
  if (platform::Image* shown = image.Get()) shown->SetColor(color);
}

}  // namespace pellucor

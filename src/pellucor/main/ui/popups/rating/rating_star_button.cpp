/*
 * Turns taps on a star into calls to its listeners with the star's score, and shows or hides the
 * lit picture. A copied star starts with its source's references, so Awake re-aims them first and
 * subscribes to the button only then.
 */
#include "pellucor/main/ui/popups/rating/rating_star_button.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

RatingStarButton::RatingStarButton(const RatingStarButton& other)
    : Cloneable(other), button(other.button), activeStar(other.activeStar), copiedFrom_(&other.GetGameObject()) {}

void RatingStarButton::Awake() {
  button = corbelin::ReaimFromSource(button, copiedFrom_.Get(), GetGameObject());
  activeStar = corbelin::ReaimObjectFromSource(activeStar, copiedFrom_.Get(), GetGameObject());
  // With no button set and none on the star's own object, taps are simply not heard.
  if (!button) button = GetComponent<platform::Button>();
  if (platform::Button* target = button.Get()) clicked_ = target->OnClick().Subscribe([this] { OnClickButton(); });
}

void RatingStarButton::OnClickButton() {
  // A listener may add or drop listeners.
  const std::vector<std::function<void(int)>> listeners = ClickButton;
  for (const std::function<void(int)>& listener : listeners) {
    // Calling an empty std::function would throw.
    if (listener) listener(RatingScore);
  }
}

void RatingStarButton::SetActiveStar(bool isActive) {
  if (platform::GameObject* star = activeStar.Get()) star->SetActive(isActive);
}

}  // namespace pellucor

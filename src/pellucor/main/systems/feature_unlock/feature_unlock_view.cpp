/*
 * Ties a button to its feature's availability. OnViewReady must run before BindData, which without
 * a system hides the button; the click handler is wired once and reads buttonClick_ at each tap,
 * so binding again changes the action without a new subscription.
 */
#include "pellucor/main/systems/feature_unlock/feature_unlock_view.h"

#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/main/systems/feature_unlock/feature_unlock_system.h"

namespace pellucor {

FeatureUnlockView::FeatureUnlockView(const FeatureUnlockView& other)
    : Cloneable(other), featureType(other.featureType), button(other.button), copiedFrom_(&other.GetGameObject()) {}

void FeatureUnlockView::Awake() {
  button = corbelin::ReaimFromSource(button, copiedFrom_.Get(), GetGameObject());
  // Falls back to a button on this same object when none was set.
  if (!button) button = GetComponent<platform::Button>();
}

void FeatureUnlockView::OnViewReady(std::shared_ptr<FeatureUnlockSystem> featureUnlockSystem) {
  featureUnlockSystem_ = std::move(featureUnlockSystem);
  if (platform::Button* target = button.Get()) {
    clicked_ = target->OnClick().Subscribe([this] {
      if (buttonClick_) {
        const std::function<void()> click = buttonClick_;  // the action may bind this button again
        click();
      }
    });
  }
}

void FeatureUnlockView::BindData(std::function<void()> play, std::function<void()> next) {
  // `play` is copied here because it is still needed below as the tap's action.
  if (!model_) model_ = std::make_shared<NewModeUnlockPopupModel>(featureType, play, std::move(next), true);
  // A missing row throws here, before the button or buttonClick_ changes, so the earlier action
  // stays.
  const bool available = featureUnlockSystem_ && featureUnlockSystem_->IsUnlockFeature(featureType, model_);
  if (platform::Button* target = button.Get()) target->GetGameObject().SetActive(available);
  buttonClick_ = std::move(play);
}

}  // namespace pellucor

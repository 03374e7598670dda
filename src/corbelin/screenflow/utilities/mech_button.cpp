/*
 * Pointer events and direct calls switch four groups of objects on and off through one helper. The
 * hover flag gates only the enter handler, which also asks the button found or added in Awake;
 * exit clears the hover group whatever the flag says.
 */
#include "corbelin/screenflow/utilities/mech_button.h"

namespace corbelin {
namespace {

void SetAllActive(const std::vector<platform::ObjectRef<platform::GameObject>>& objects, bool active) {
  for (const auto& object : objects) {
    // References whose object is gone are skipped, so a list may outlive some of its entries.
    if (platform::GameObject* live = object.Get()) live->SetActive(active);
  }
}

}  // namespace

void MechButton::Awake() {
  sfxName = kClickSound;
  isActiveHover_ = false;
  platform::Button* button = GetComponent<platform::Button>();
  btn_ = button != nullptr ? button : &GetGameObject().AddComponent<platform::Button>();
}

void MechButton::OnPointerClick(const platform::PointerEventData&) {
  OnPlaySfx();
  SetAllActive(pressParticles, true);
}

void MechButton::OnPointerEnter(const platform::PointerEventData&) {
  platform::Button* button = Btn();
  if (isActiveHover_ && button != nullptr && button->IsInteractable()) SetAllActive(hoverParticles, true);
}

void MechButton::OnPointerExit(const platform::PointerEventData&) { SetAllActive(hoverParticles, false); }

void MechButton::SetDefaultParticleActive(bool isActive) {
  isActiveHover_ = isActive;
  SetAllActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() { SetAllActive(appearParticles, true); }

void MechButton::SetDisableAllFx() {
  SetAllActive(appearParticles, false);
  SetDefaultParticleActive(false);
  SetAllActive(pressParticles, false);
}

// Moves only the gate: hover particles already showing stay on until the pointer leaves.
void MechButton::SetActiveHover(bool isActiveHover) { isActiveHover_ = isActiveHover; }

}  // namespace corbelin

/*
 * Switches a pair of objects so that one shows while the other hides, after Awake has re-aimed the
 * references a copy took from its source.
 */
#include "halvane/ui/kit/halvane_on_off_button.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace halvane {

HalvaneOnOffButton::HalvaneOnOffButton(const HalvaneOnOffButton& other)
    : Cloneable(other),
      onObjects(other.onObjects),
      offObjects(other.offObjects),
      isOn(other.isOn),
      copiedFrom_(&other.GetGameObject()) {}

void HalvaneOnOffButton::Awake() {
  onObjects = corbelin::ReaimObjectFromSource(onObjects, copiedFrom_.Get(), GetGameObject());
  offObjects = corbelin::ReaimObjectFromSource(offObjects, copiedFrom_.Get(), GetGameObject());
}

void HalvaneOnOffButton::SetOnOff(bool on) {
  isOn = on;
  // The two references are checked separately, so a button with just one of them set still
  // switches that one.
  if (platform::GameObject* shown = onObjects.Get()) shown->SetActive(on);
  if (platform::GameObject* shown = offObjects.Get()) shown->SetActive(!on);
}

}  // namespace halvane

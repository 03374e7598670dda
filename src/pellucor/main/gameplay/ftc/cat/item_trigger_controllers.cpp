/*
 * Both controllers work alike: enabling one switches its output off, and a trigger callback whose
 * collider matches the configured target switches it on or off. No count of what is inside is
 * kept, so the latest matching enter or exit decides.
 */
#include "pellucor/main/gameplay/ftc/cat/item_trigger_controllers.h"

namespace pellucor {

namespace {

// Compares the owning game objects, not the colliders, so a second collider on the target's object
// matches too. A target that resolves to null matches nothing.
bool SameObject(const platform::ObjectRef<platform::Collider>& target, const platform::Collider& other) {
  const platform::Collider* wanted = target.Get();
  return wanted && &wanted->GetGameObject() == &other.GetGameObject();
}

}  // namespace

bool ItemTriggerSoundController::IsTarget(const platform::Collider& other) const {
  return SameObject(targetCol, other);
}

void ItemTriggerSoundController::SetSoundActive(bool active) {
  AudioServiceManager* sound = audioServiceManager.Get();
  if (!sound) return;
  // The object is switched first in both directions: PlaySound runs after activation, StopSound
  // after deactivation.
  sound->GetGameObject().SetActive(active);
  if (active) {
    sound->PlaySound();
  } else {
    sound->StopSound();
  }
}

void ItemTriggerSoundController::OnEnable() {
  if (AudioServiceManager* sound = audioServiceManager.Get()) sound->GetGameObject().SetActive(false);
}

void ItemTriggerSoundController::OnTriggerEnter(platform::Collider& other) {
  if (IsTarget(other)) SetSoundActive(true);
}

void ItemTriggerSoundController::OnTriggerExit(platform::Collider& other) {
  if (IsTarget(other)) SetSoundActive(false);
}

bool ItemTriggerVfxController::IsTarget(const platform::Collider& other) const { return SameObject(targetCol, other); }

void ItemTriggerVfxController::SetVfxActive(bool active) {
  if (platform::GameObject* vfx = vfxObj.Get()) vfx->SetActive(active);
}

void ItemTriggerVfxController::OnEnable() { SetVfxActive(false); }

void ItemTriggerVfxController::OnTriggerEnter(platform::Collider& other) {
  if (IsTarget(other)) SetVfxActive(true);
}

void ItemTriggerVfxController::OnTriggerExit(platform::Collider& other) {
  if (IsTarget(other)) SetVfxActive(false);
}

}  // namespace pellucor

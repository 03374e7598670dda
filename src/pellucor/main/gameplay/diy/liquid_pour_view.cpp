/*
 * Shows a liquid being poured and fills the bowl to match. Pour only reports the tick through
 * onPour_; PourController then works out the progress and hands it back to PourUpdate, which sets
 * the level and turns the stream and sound on. PourQuitUpdate turns both off but leaves the level
 * as it is.
 */
#include "pellucor/main/gameplay/diy/liquid_pour_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

namespace {

void SetLiquidObjectActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
  if (platform::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void LiquidPourView::Awake() {
  const platform::GameObject& self = GetGameObject();
  particleSystem = corbelin::ReaimAtCopy(particleSystem, self);
  soundEffect = corbelin::ReaimObjectAtCopy(soundEffect, self);
  SetLiquidObjectActive(soundEffect, false);
  // The stream takes this ingredient's two colours for particles and trails alike, and stays
  // hidden until the first PourUpdate.
  if (platform::ParticleSystem* stream = particleSystem.Get()) {
    const platform::MinMaxGradient between{platform::MinMaxGradient::Mode::TwoColors, color1, color2};
    stream->SetColorOverLifetime(between);
    stream->SetTrailColorOverTrail(between);
    stream->GetGameObject().SetActive(false);
  }
}

// Binding recolours the whole bowl at once, before anything is poured. A null controller only
// detaches the view, after which Pour reports nothing.
void LiquidPourView::BindLiquidController(LiquidController* liquidController) {
  liquidController_ = liquidController;
  if (!liquidController) return;
  liquidController->SetLiquidColor1(color1);
  liquidController->SetLiquidColor2(color2);
}

void LiquidPourView::PourUpdate(float value) {
  if (LiquidController* liquid = liquidController_.Get()) liquid->SetFillAmount(value);
  if (platform::ParticleSystem* stream = particleSystem.Get()) stream->GetGameObject().SetActive(true);
  SetLiquidObjectActive(soundEffect, true);
}

void LiquidPourView::PourQuitUpdate() {
  if (platform::ParticleSystem* stream = particleSystem.Get()) stream->GetGameObject().SetActive(false);
  SetLiquidObjectActive(soundEffect, false);
}

void LiquidPourView::Pour(platform::GameObject*& obj) {
  obj = nullptr;
  if (liquidController_.Get() && onPour_) onPour_();
}

platform::Task<> LiquidPourView::DisableView(glm::vec3 position, float duration) {
  return SlideAndRecycle(platform::ObjectRef<platform::GameObject>(&GetGameObject()), position, duration);
}

// The bowl is emptied even when the view has already gone back to its pool.
void LiquidPourView::ClearAll() {
  if (IsActiveAndEnabled()) RecycleIfActive(GetGameObject());
  if (LiquidController* liquid = liquidController_.Get()) liquid->SetFillAmount(0.0F);
}

}  // namespace pellucor

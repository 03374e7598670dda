/*
 * Animates the loading bar from wherever it stands to each higher fraction requested, keeping one
 * tween that later requests replace.
 */
#include "halvane/scenes/loading/halvane_loading_screen_view.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

// Only the bar reference is copied; tween_ and trueProgress_ keep their defaults, so a copy starts
// with progress 0 and no animation of its own.
HalvaneLoadingScreenView::HalvaneLoadingScreenView(const HalvaneLoadingScreenView& other)
    : Cloneable(other), loadingSlider_(other.loadingSlider_) {}

void HalvaneLoadingScreenView::AwakeEngineEvent() {
  loadingSlider_ = corbelin::ReaimAtCopy(loadingSlider_, GetGameObject());
  if (!loadingSlider_) loadingSlider_ = GetGameObject().GetComponent<ProgressSlider>();
}

void HalvaneLoadingScreenView::StartEngineEvent() {
  if (ProgressSlider* slider = loadingSlider_.Get()) slider->SetValue(0);
}

void HalvaneLoadingScreenView::SetProgress(float progress) {
  ProgressSlider* slider = loadingSlider_.Get();
  // The negated comparison also turns NaN away, which a plain progress <= trueProgress_ would let
  // through.
  if (!slider || !(progress > trueProgress_)) return;
  tween_.Kill();
  trueProgress_ = progress;
  // Both callbacks look the bar up again, as it may be destroyed mid-tween.
  const platform::ObjectRef<ProgressSlider> target(slider);
  tween_ = platform::TweenFloat(
               [target] {
                 ProgressSlider* bar = target.Get();
                 return bar ? bar->Value() : 0.0F;
               },
               [target](float value) {
                 if (ProgressSlider* bar = target.Get()) bar->SetValue(value);
               },
               progress, kProgressSeconds)
               .SetTarget(*slider);
}

platform::Task<> HalvaneLoadingScreenView::CompleteLoading() {
  SetProgress(1.0F);
  co_await tween_.AwaitEnd();
}

}  // namespace halvane

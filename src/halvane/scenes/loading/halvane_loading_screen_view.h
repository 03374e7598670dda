#pragma once
// The loading screen's view: a progress bar that only ever moves forward.
// Each higher value requested animates the bar there over half a second;
// lower or equal values are ignored, so progress reported in any order never
// moves it back.

#include "corbelin/screenflow/mvp/base_view.h"
#include "halvane/scenes/loading/progress_slider.h"
#include "platform/scene/object.h"
#include "platform/tasks/task.h"
#include "platform/tweens/tween.h"

namespace halvane {

class HalvaneLoadingScreenView : public platform::Cloneable<HalvaneLoadingScreenView, corbelin::BaseView> {
 public:
  static constexpr double kProgressSeconds = 0.5;

  HalvaneLoadingScreenView() = default;
  HalvaneLoadingScreenView(const HalvaneLoadingScreenView& other);

  // The bar; when unset before the view wakes, the one on the view's object.
  ProgressSlider* LoadingSlider() const { return loadingSlider_.Get(); }
  void SetLoadingSlider(ProgressSlider* slider) { loadingSlider_ = slider; }
  // The highest progress requested so far.
  float TrueProgress() const { return trueProgress_; }

  // With a bar and `progress` above TrueProgress: stops the running
  // animation, keeps `progress` and animates the bar from where it is to it.
  // Otherwise nothing.
  void SetProgress(float progress);
  // SetProgress(1), then completes when the bar's animation has ended.
  platform::Task<> CompleteLoading();

 protected:
  void AwakeEngineEvent() override;
  // The bar starts empty.
  void StartEngineEvent() override;

 private:
  platform::ObjectRef<ProgressSlider> loadingSlider_;
  platform::Tween tween_;
  float trueProgress_ = 0;
};

}  // namespace halvane

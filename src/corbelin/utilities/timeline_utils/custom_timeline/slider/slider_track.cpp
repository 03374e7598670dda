/*
 * Computes the slider's value for the frame from the clip's progress, or from the animated curve.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/slider/slider_track.h"

namespace corbelin {

void SliderBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                   platform::Object* playerData) {
  auto* slider = dynamic_cast<platform::Slider*>(playerData);
  if (slider == nullptr || !slider->IsAlive()) return;
  const float t = curveType == TimelineCurve::Custom ? curve : SliderProgress(playable);
  // From 2 to 10 at t = 0.25 this sets 4.
  slider->SetValue(startValue + (endValue - startValue) * t);
}

}  // namespace corbelin

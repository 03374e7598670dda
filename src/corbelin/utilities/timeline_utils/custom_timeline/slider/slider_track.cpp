#include "corbelin/utilities/timeline_utils/custom_timeline/slider/slider_track.h"

namespace corbelin {

void SliderBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                   platform::Object* playerData) {
  auto* slider = dynamic_cast<platform::Slider*>(playerData);
  if (slider == nullptr || !slider->IsAlive()) return;
  const float t = curveType == TimelineCurve::Custom ? curve : SliderProgress(playable);
  slider->SetValue(startValue + (endValue - startValue) * t);
}

platform::Playable SliderClip::CreatePlayable(platform::PlayableGraph& graph, platform::GameObject&) {
  return platform::ScriptPlayable<SliderBehaviour>::Create(graph, templateBehaviour);
}

platform::Playable SliderTrack::CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject&,
                                                 int inputCount) {
  return platform::ScriptPlayable<SliderMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace corbelin

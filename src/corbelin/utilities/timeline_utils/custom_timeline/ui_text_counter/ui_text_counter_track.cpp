#include "corbelin/utilities/timeline_utils/custom_timeline/ui_text_counter/ui_text_counter_track.h"


#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/composite_format.h"

namespace corbelin {

void UITextCounterBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                          platform::Object* playerData) {
  auto* label = dynamic_cast<platform::Text*>(playerData);
  if (label == nullptr || !label->IsAlive()) return;
  const float t = curveType == TimelineCurve::Custom ? curve : CounterProgress(playable);
  const float value = RoundHalfToEven(startValue + (endValue - startValue) * t, 3);
  if (!format) throw ArgumentNullError("format");
  label->SetText(FormatComposite(*format, value));
  onUpdate.Invoke(value);
}

platform::Playable UITextCounterClip::CreatePlayable(platform::PlayableGraph& graph, platform::GameObject&) {
  return platform::ScriptPlayable<UITextCounterBehaviour>::Create(graph, templateBehaviour);
}

platform::Playable UITextCounterTrack::CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject&,
                                                        int inputCount) {
  return platform::ScriptPlayable<UITextCounterMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace corbelin

/*
 * Computes a clip's current number, writes it to the bound label and then tells the listeners.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/ui_text_counter/ui_text_counter_track.h"


#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/composite_format.h"

namespace corbelin {

void UITextCounterBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                          platform::Object* playerData) {
  auto* label = dynamic_cast<platform::Text*>(playerData);
  if (label == nullptr || !label->IsAlive()) return;
  const float t = curveType == TimelineCurve::Custom ? curve : CounterProgress(playable);
  // From 0 to 10 at t = 0.33333 the value is 3.3333, rounded to 3.333.
  const float value = RoundHalfToEven(startValue + (endValue - startValue) * t, 3);
  // Thrown before the label or the listeners are touched.
  if (!format) throw ArgumentNullError("format");
  label->SetText(FormatComposite(*format, value));
  onUpdate.Invoke(value);
}

}  // namespace corbelin

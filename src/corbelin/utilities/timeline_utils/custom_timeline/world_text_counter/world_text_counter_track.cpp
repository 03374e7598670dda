/*
 * Computes a clip's current whole number and writes it to the bound world label.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/world_text_counter/world_text_counter_track.h"

#include <cmath>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/utils/composite_format.h"

namespace corbelin {

void WorldTextCounterBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                             platform::Object* playerData) {
  auto* label = dynamic_cast<platform::WorldText*>(playerData);
  if (label == nullptr || !label->IsAlive()) return;
  const float t = curveType == TimelineCurve::Custom ? curve : CounterProgress(playable);
  // From 10 to 20 at t = 0.25 this is 12.5, which the next step rounds to 12.
  const float value = static_cast<float>(startValue) + static_cast<float>(endValue - startValue) * t;
  // Rounding comes before the cast because the cast alone truncates: 12.7 would become 12, not 13.
  const auto rounded = static_cast<int>(RoundHalfToEven(value, 0));
  if (!format) throw ArgumentNullError("format");
  label->SetText(FormatComposite(*format, rounded));
}

}  // namespace corbelin

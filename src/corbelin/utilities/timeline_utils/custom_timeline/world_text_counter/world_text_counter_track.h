#pragma once
// The world-text counter track: each clip counts a whole number from its
// start value to its end value over the clip, into the world text label bound
// to the track (the value rounded to a whole number, halves to even, written
// by `format` as {0}). A track bound to nothing, to a destroyed label or to
// another kind of object does nothing.

#include <optional>
#include <string>

#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_curve.h"
#include "platform/scene/world_text.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

class WorldTextCounterBehaviour : public platform::PlayableBehaviour {
 public:
  int startValue = 0;
  int endValue = 0;
  TimelineCurve curveType = TimelineCurve::Linear;
  float curve = 0;
  // Unset fails every frame the clip is active (a content error, logged).
  std::optional<std::string> format;

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
};

class WorldTextCounterClip : public CustomClip<WorldTextCounterBehaviour> {};

class WorldTextCounterMixerBehaviour : public platform::PlayableBehaviour {};

class WorldTextCounterTrack : public CustomTrack<WorldTextCounterMixerBehaviour> {
 public:
  using ClipType = WorldTextCounterClip;
  using BindingType = platform::WorldText;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin

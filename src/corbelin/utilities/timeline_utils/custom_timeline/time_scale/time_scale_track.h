#pragma once
// The time-scale track: while one of its clips plays, the engine's global
// time scale is the clip's timeScale; when the clip ends, or the director
// pauses or stops inside it, the scale goes back to 1, whatever set it
// before. Bound to nothing.

#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

class TimeScaleBehaviour : public platform::PlayableBehaviour {
 public:
  float timeScale = 1;

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
  void OnBehaviourPause(platform::Playable playable, const platform::FrameData& info) override;
};

class TimeScaleClip : public CustomClip<TimeScaleBehaviour> {};

class TimeScaleMixerBehaviour : public platform::PlayableBehaviour {};

class TimeScaleTrack : public CustomTrack<TimeScaleMixerBehaviour> {
 public:
  using ClipType = TimeScaleClip;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin

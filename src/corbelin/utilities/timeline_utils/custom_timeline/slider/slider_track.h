#pragma once
// The slider track: each clip moves the UI slider bound to the track from its
// start value to its end value over the clip, through the slider's notifying
// setter (its change listeners fire). Progress is not clamped. A track bound
// to nothing, to a destroyed slider or to another kind of object does nothing.

#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_curve.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"
#include "platform/ui/slider.h"

namespace corbelin {

class SliderBehaviour : public platform::PlayableBehaviour {
 public:
  TimelineCurve curveType = TimelineCurve::Linear;

  void SetStartValue(float start) { startValue = start; }
  void SetEndValue(float end) { endValue = end; }
  float StartValue() const { return startValue; }
  float EndValue() const { return endValue; }
  // The progress a Custom clip uses (animated by content).
  void SetCurve(float value) { curve = value; }
  float Curve() const { return curve; }

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;

 private:
  float startValue = 0;
  float endValue = 0;
  float curve = 0;
};

class SliderClip : public CustomClip<SliderBehaviour> {};

class SliderMixerBehaviour : public platform::PlayableBehaviour {};

class SliderTrack : public CustomTrack<SliderMixerBehaviour> {
 public:
  using ClipType = SliderClip;
  using BindingType = platform::Slider;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin

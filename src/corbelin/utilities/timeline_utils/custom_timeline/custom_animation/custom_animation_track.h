#pragma once
// The custom-animation track: while one of its clips is active, the legacy
// animation component bound to the track plays the clip's named animation
// (from the clip's start time, with its wrap mode and speed, cross-faded over
// 0.5 s when asked), stopping every other animation of the component. An
// animation already playing is left alone, so it starts once per clip entry,
// and again when it finished while the clip is still active.

#include <string>

#include "platform/animation/animation.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

class CustomAnimationBehaviour : public platform::PlayableBehaviour {
 public:
  std::string animationName;
  float startTime = 0;
  platform::WrapMode wrapMode = platform::WrapMode::Default;
  bool crossFade = false;
  float speed = 1;
};

class CustomAnimationClip : public CustomClip<CustomAnimationBehaviour> {};

class CustomAnimationMixerBehaviour : public platform::PlayableBehaviour {
 public:
  static constexpr float kCrossFadeSeconds = 0.5F;

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
};

class CustomAnimationTrack : public CustomTrack<CustomAnimationMixerBehaviour> {
 public:
  using ClipType = CustomAnimationClip;
  using BindingType = platform::Animation;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin

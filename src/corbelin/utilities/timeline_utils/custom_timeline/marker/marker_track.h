#pragma once
// The marker track: named clips that do nothing themselves; the director
// helpers seek to them by track and clip name. Bound to nothing.

#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

class MarkerBehaviour : public platform::PlayableBehaviour {};

class MarkerClip : public CustomClip<MarkerBehaviour> {};

class MarkerMixerBehaviour : public platform::PlayableBehaviour {};

class MarkerTrack : public CustomTrack<MarkerMixerBehaviour> {
 public:
  using ClipType = MarkerClip;
  using CustomTrack::CustomTrack;
};

}  // namespace corbelin

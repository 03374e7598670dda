#pragma once
// The time-scale track: while one of its clips plays, the engine's global
// time scale is the clip's timeScale; when the clip ends, or the director
// pauses or stops inside it, the scale goes back to 1, whatever set it
// before. Bound to nothing.

#include "platform/timeline/timeline_asset.h"

namespace corbelin {

class TimeScaleBehaviour : public platform::PlayableBehaviour {
 public:
  float timeScale = 1;

  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
  void OnBehaviourPause(platform::Playable playable, const platform::FrameData& info) override;
};

class TimeScaleClip : public platform::PlayableAsset, public platform::ITimelineClipAsset {
 public:
  TimeScaleBehaviour templateBehaviour;

  platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) override;
  platform::ClipCaps clipCaps() const override { return platform::ClipCaps::None; }
};

class TimeScaleMixerBehaviour : public platform::PlayableBehaviour {};

class TimeScaleTrack : public platform::TrackAsset {
 public:
  using ClipType = TimeScaleClip;
  using TrackAsset::TrackAsset;

  platform::Playable CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                      int inputCount) override;
};

}  // namespace corbelin

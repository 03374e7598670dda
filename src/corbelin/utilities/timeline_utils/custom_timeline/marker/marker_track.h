#pragma once
// The marker track: named clips that do nothing themselves; the director
// helpers seek to them by track and clip name. Bound to nothing.

#include "platform/timeline/timeline_asset.h"

namespace corbelin {

class MarkerBehaviour : public platform::PlayableBehaviour {};

class MarkerClip : public platform::PlayableAsset, public platform::ITimelineClipAsset {
 public:
  MarkerBehaviour templateBehaviour;

  platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) override;
  platform::ClipCaps clipCaps() const override { return platform::ClipCaps::None; }
};

class MarkerMixerBehaviour : public platform::PlayableBehaviour {};

class MarkerTrack : public platform::TrackAsset {
 public:
  using ClipType = MarkerClip;
  using TrackAsset::TrackAsset;

  platform::Playable CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                      int inputCount) override;
};

}  // namespace corbelin

#pragma once
// What the custom track families share: a clip whose playables are copies of
// the behaviour template it carries (edited in content), declaring no clip
// capability, and a track whose mixer is one behaviour playable with an input
// per clip. A family that does more at graph build overrides the operation.

#include "platform/timeline/timeline_asset.h"

namespace corbelin {

template <class Behaviour>
class CustomClip : public platform::PlayableAsset, public platform::ITimelineClipAsset {
 public:
  // Each playable starts as a copy of it; edits reach playables made afterwards.
  Behaviour templateBehaviour;

  platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject&) override {
    return platform::ScriptPlayable<Behaviour>::Create(graph, templateBehaviour);
  }
  platform::ClipCaps clipCaps() const override { return platform::ClipCaps::None; }
};

template <class Mixer>
class CustomTrack : public platform::TrackAsset {
 public:
  using TrackAsset::TrackAsset;

  platform::Playable CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject&, int inputCount) override {
    return platform::ScriptPlayable<Mixer>::Create(graph, inputCount);
  }
};

}  // namespace corbelin

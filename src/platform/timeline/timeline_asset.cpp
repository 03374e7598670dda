/*
 * Fills tracks with clips and markers and walks the track tree for the tracks that produce output.
 * Outputs names what GetOutputTracks finds, which in turn relies on the recursive CollectOutputs.
 * The lists hold raw pointers, usable only while the asset keeps its tracks.
 */
#include "platform/timeline/timeline_asset.h"

#include <utility>

namespace platform {

namespace {
void CollectOutputs(const std::vector<std::shared_ptr<TrackAsset>>& tracks, std::vector<TrackAsset*>& out) {
  for (const auto& track : tracks) {
    if (!track) continue;
    if (!track->IsGroup()) out.push_back(track.get());
    CollectOutputs(track->GetChildTracks(), out);
  }
}
}  // namespace

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject&, int inputCount) {
  return graph.CreatePlayable(nullptr, inputCount);
}

// The returned reference points into the clips vector, so a later AddClip may leave it dangling.
TimelineClip& TrackAsset::AddClip(std::string displayName, double start, double duration,
                                  std::shared_ptr<PlayableAsset> asset) {
  clips.push_back(TimelineClip{std::move(displayName), start, duration, std::move(asset)});
  return clips.back();
}

// The marker must not be null, since it is dereferenced here; the reference survives growth of the
// vector.
Marker& TrackAsset::AddMarker(std::shared_ptr<Marker> marker) {
  markers.push_back(std::move(marker));
  return *markers.back();
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
  std::vector<TrackAsset*> out;
  CollectOutputs(tracks, out);
  return out;
}

std::vector<TrackAsset*> TimelineAsset::GetRootTracks() const {
  std::vector<TrackAsset*> out;
  for (const auto& track : tracks) {
    if (track) out.push_back(track.get());
  }
  return out;
}

std::vector<PlayableBinding> TimelineAsset::Outputs() const {
  std::vector<PlayableBinding> out;
  for (TrackAsset* track : GetOutputTracks()) out.push_back(PlayableBinding{track->name, track});
  return out;
}

}  // namespace platform

/*
 * Builds a clip's playable from its behaviour template and a mixer with one input per clip;
 * neither behaviour adds per-frame work of its own.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/marker/marker_track.h"

namespace corbelin {

platform::Playable MarkerClip::CreatePlayable(platform::PlayableGraph& graph, platform::GameObject&) {
  return platform::ScriptPlayable<MarkerBehaviour>::Create(graph, templateBehaviour);
}

platform::Playable MarkerTrack::CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject&,
                                                 int inputCount) {
  return platform::ScriptPlayable<MarkerMixerBehaviour>::Create(graph, inputCount);
}

}  // namespace corbelin

/*
 * Works in two phases. Building the graph copies each clip's settings into its behaviour and
 * collects the marker times in the mixer; during playback the mixer reads both to move the
 * director's time. The marker table is filled only by CreateTrackMixer, so a mixer made another
 * way finds no labels.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/time_machine/time_machine_track.h"

#include <fmt/format.h>

#include "corbelin/utilities/errors.h"

namespace corbelin {

using Action = TimeMachineBehaviour::TimeMachineAction;

platform::Playable TimeMachineClip::CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) {
  // The base makes the copy of the template first; the lines below then overwrite these fields, so
  // their values in the template have no effect.
  platform::Playable playable = CustomClip::CreatePlayable(graph, owner);
  auto* behaviour = playable.GetBehaviour<TimeMachineBehaviour>();
  behaviour->action = action;
  behaviour->condition = condition;
  behaviour->markerToJumpTo = markerToJumpTo;
  behaviour->markerLabel = markerLabel;
  behaviour->timeToJumpTo = timeToJumpTo;
  behaviour->clipExecuted = false;
  return playable;
}

void TimeMachineMixerBehaviour::OnPlayableCreate(platform::Playable playable) {
  director = playable.GetGraph().GetResolver();
}

void TimeMachineMixerBehaviour::ProcessFrame(platform::Playable playable, const platform::FrameData&,
                                             platform::Object*) {
  // Headless there is no edit mode: the application is always playing.
  for (int i = 0; i < playable.GetInputCount(); ++i) {
    const float weight = playable.GetInputWeight(i);
    auto* clip = playable.GetInput(i).GetBehaviour<TimeMachineBehaviour>();
    // A Pause clip that has run is skipped here from then on.
    if (clip == nullptr || weight <= 0 || clip->clipExecuted) continue;
    switch (clip->action) {
      case Action::JumpToTime:
      case Action::JumpToMarker: {
        if (!clip->ConditionMet()) break;
        double target = static_cast<double>(clip->timeToJumpTo);
        if (clip->action == Action::JumpToMarker) {
          const auto it = markerClips.find(clip->markerToJumpTo);
          // Thrown before SetTime, so the time is not moved; the inputs after this one are not
          // handled in that frame.
          if (it == markerClips.end()) throw KeyNotFoundError(clip->markerToJumpTo);
          target = it->second;
        }
        // The loop goes on after a jump, so if two jump clips are active, the later input sets the
        // final time.
        if (platform::PlayableDirector* owner = playable.GetGraph().GetResolver()) owner->SetTime(target);
        clip->clipExecuted = false;  // jumps again every time the playhead enters it
        break;
      }
      case Action::Pause:
        if (clip->ConditionMet()) clip->clipExecuted = true;
        break;
      case Action::Marker:
        break;
    }
  }
}

platform::Playable TimeMachineTrack::CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                                      int inputCount) {
  platform::Playable mixerPlayable = CustomTrack::CreateTrackMixer(graph, owner, inputCount);
  auto* mixer = mixerPlayable.GetBehaviour<TimeMachineMixerBehaviour>();
  mixer->markerClips.clear();
  // Taken by reference because the new display name is written into the track's own clip.
  for (platform::TimelineClip& clip : clips) {
    auto* machine = dynamic_cast<TimeMachineClip*>(clip.asset.get());
    if (machine == nullptr) throw InvalidCastError("the clip \"" + clip.displayName + "\" is not a TimeMachineClip");
    switch (machine->action) {
      case Action::Marker:
        clip.displayName = "\u25CF " + machine->markerLabel;
        // First means first in the clip list, not earliest: with "loop" listed at 4.0 and then at
        // 1.0, jumps go to 4.0.
        mixer->markerClips.try_emplace(machine->markerLabel, clip.start);  // the first marker of a label wins
        break;
      case Action::JumpToTime:
        clip.displayName = "\u21A9 " + fmt::format("{}", machine->timeToJumpTo);
        break;
      case Action::JumpToMarker:
        clip.displayName = "\u21A9\uFE0E  " + machine->markerToJumpTo;
        break;
      case Action::Pause:
        clip.displayName = "||";
        break;
    }
  }
  return mixerPlayable;
}

}  // namespace corbelin

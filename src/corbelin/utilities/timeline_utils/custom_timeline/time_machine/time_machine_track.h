#pragma once
// The time-machine track: clips that label a time (Marker), or, when their
// condition holds, jump the playhead as it enters them: to a time
// (JumpToTime) or to the first marker clip of a label on the same track
// (JumpToMarker). A jump back over the clip makes a loop that runs until the
// clip's condition is Never. A Pause clip whose condition holds only marks
// itself executed; playback goes on. Building the graph names every clip by
// its action ("● label", "↩ 2", "↩︎  label", "||").

#include <map>
#include <string>

#include "platform/timeline/playable_director.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

class TimeMachineBehaviour : public platform::PlayableBehaviour {
 public:
  enum class TimeMachineAction { Marker = 0, JumpToTime = 1, JumpToMarker = 2, Pause = 3 };
  enum class Condition { Always = 0, Never = 1 };

  TimeMachineAction action = TimeMachineAction::Marker;
  Condition condition = Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;
  bool clipExecuted = false;

  bool ConditionMet() const { return condition == Condition::Always; }
};

class TimeMachineClip : public CustomClip<TimeMachineBehaviour> {
 public:
  // The clip's own settings, written into every behaviour it makes.
  TimeMachineBehaviour::TimeMachineAction action = TimeMachineBehaviour::TimeMachineAction::Marker;
  TimeMachineBehaviour::Condition condition = TimeMachineBehaviour::Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;

  // A copy of the template with the clip's own settings written in.
  platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) override;
};

class TimeMachineMixerBehaviour : public platform::PlayableBehaviour {
 public:
  // Marker label -> the start of the first marker clip with that label.
  std::map<std::string, double> markerClips;
  // The director that owns the graph (kept from creation; jumps go through
  // the graph's own director).
  platform::PlayableDirector* director = nullptr;

  void OnPlayableCreate(platform::Playable playable) override;
  // A JumpToMarker clip whose label no marker carries fails with
  // KeyNotFoundError on the frames it is active; the playhead stays.
  void ProcessFrame(platform::Playable playable, const platform::FrameData& info, platform::Object* playerData) override;
};

class TimeMachineTrack : public CustomTrack<TimeMachineMixerBehaviour> {
 public:
  using ClipType = TimeMachineClip;
  using CustomTrack::CustomTrack;

  // A clip whose asset is missing or not a TimeMachineClip fails the build
  // of this track (InvalidCastError).
  platform::Playable CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                      int inputCount) override;
};

}  // namespace corbelin

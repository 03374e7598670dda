#pragma once
// The timeline event track: each clip calls a method of a component on the
// object the track is bound to when the clip starts playing forward (not
// when a seek enters it with no time passing). The clip names the call by
// HandlerKey, "<class name>.<method name>"; an empty key or "none" (any case)
// calls nothing. The class is looked up among the bound object's behaviour
// components, in component order, by its registered name or its direct base
// class's (TimelineEventRegistry); the method is the first registered one of
// that name with no return value and no parameter (or one, with
// IsMethodWithParam, converted from ArgValue). The resolution is kept for the
// life of the graph while the key stays the same and its component lives.
// Failures are thrown out of the clip-start callback; the director logs them.

#include <memory>
#include <string>

#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/event_invocation_info.h"
#include "platform/scene/game_object.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/custom_track.h"

namespace corbelin {

// A key that is not made of a class part, ".", and a method part.
class TimelineEventError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TimelineEventBehaviour : public platform::PlayableBehaviour {
 public:
  std::string HandlerKey;
  bool IsMethodWithParam = false;
  // There is no edit mode headless; the flag is kept for content.
  bool InvokeEventsInEditMode = false;
  platform::ObjectRef<platform::GameObject> TargetObject;
  std::string ArgValue;

  void OnBehaviourPlay(platform::Playable playable, const platform::FrameData& info) override;
  // The resolution of the last start, or null.
  const EventInvocationInfo* InvocationInfo() const { return invocationInfo.get(); }

 private:
  // The call `key` names on TargetObject, or null when it names none.
  std::shared_ptr<EventInvocationInfo> Resolve(const std::string& key) const;

  std::shared_ptr<EventInvocationInfo> invocationInfo;
};

class TimelineEventClip : public CustomClip<TimelineEventBehaviour> {
 public:
  // The object the track was bound to when it last built its mixer.
  platform::GameObject* TrackTargetObject() const { return trackTargetObject_.Get(); }
  void SetTrackTargetObject(platform::GameObject* object) { trackTargetObject_ = object; }

  // A copy of the template aimed at TrackTargetObject.
  platform::Playable CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) override;

 private:
  platform::ObjectRef<platform::GameObject> trackTargetObject_;
};

class TimelineEventMixerBehaviour : public platform::PlayableBehaviour {};

class TimelineEventTrack : public CustomTrack<TimelineEventMixerBehaviour> {
 public:
  using ClipType = TimelineEventClip;
  using BindingType = platform::GameObject;
  using CustomTrack::CustomTrack;

  // Hands the bound object to every event clip, then makes the mixer (the
  // graph makes the clips' playables afterwards).
  platform::Playable CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                      int inputCount) override;
};

}  // namespace corbelin

/*
 * Turns clip starts into method calls. CreateTrackMixer gives the bound object to the clips, and
 * CreatePlayable then copies it into each behaviour, so the mixer must be made first. When a clip
 * starts, OnBehaviourPlay resolves HandlerKey against that object, keeps the result and invokes
 * it.
 */
#include "corbelin/utilities/timeline_utils/custom_timeline/timeline_events/timeline_event_track.h"

#include <algorithm>
#include <cctype>

#include "corbelin/utilities/errors.h"
#include "platform/timeline/playable_director.h"

namespace corbelin {

namespace {
// An empty key or any capitalisation of "none" names no call.
bool NamesNoCall(const std::string& key) {
  if (key.empty()) return true;
  std::string lower = key;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "none";
}
}  // namespace

void TimelineEventBehaviour::OnBehaviourPlay(platform::Playable, const platform::FrameData& info) {
  // Not when a seek enters the clip with no time passing (nor in reverse).
  if (!(info.frameId == 0 || info.deltaTime > 0)) return;
  const bool keep = invocationInfo && invocationInfo->Key == HandlerKey && !NamesNoCall(HandlerKey) &&
                    invocationInfo->TargetBehaviour;  // a destroyed target is looked up again
  // If Resolve throws, the old resolution stays in place, but its key or target still fails the
  // test above, so the next start looks again.
  if (!keep) invocationInfo = Resolve(HandlerKey);
  if (invocationInfo) invocationInfo->Invoke(IsMethodWithParam, ArgValue);
}

std::shared_ptr<EventInvocationInfo> TimelineEventBehaviour::Resolve(const std::string& key) const {
  // Headless there is no edit mode, so calls are always enabled.
  if (NamesNoCall(key)) return nullptr;
  // Class names may contain dots, so the split is at the last one: "Game.Door.Open" gives
  // "Game.Door" and "Open". ".Open" leaves an empty class part and throws below.
  const std::size_t dot = key.rfind('.');
  if (dot == std::string::npos) throw ArgumentOutOfRangeError("length", "-1");
  const std::string className = key.substr(0, dot);
  const std::string methodName = key.substr(dot + 1);
  if (className.empty() || methodName.empty()) throw TimelineEventError("Unable to parse callback method: " + key);
  platform::GameObject* target = TargetObject.Get();
  if (target == nullptr) throw TimelineEventError("No target set for key " + key);

  const TimelineEventRegistry& registry = TimelineEventRegistry::Instance();
  for (platform::Behaviour* behaviour : target->GetComponents<platform::Behaviour>()) {
    const EventClassInfo* info = registry.Find(*behaviour);
    // Either name fits: "Game.Openable.Open" also finds a component registered as "Game.Door" with
    // the base "Game.Openable".
    if (info == nullptr || (info->fullName != className && info->baseFullName != className)) continue;
    const int wanted = IsMethodWithParam ? 1 : 0;
    std::shared_ptr<const EventMethodInfo> method;
    for (const auto& candidate : info->methods) {
      if (candidate->name == methodName && candidate->returnsVoid && candidate->parameterCount == wanted) {
        method = candidate;
        break;
      }
    }
    // The search ends at the first component whose class fits, even if no method was found. The
    // null method then makes a call without argument do nothing and a call with one throw.
    return std::make_shared<EventInvocationInfo>(key, behaviour, std::move(method));
  }
  throw TimelineEventError("Unable to find target behaviour: key " + key + " typename " + className);
}

platform::Playable TimelineEventClip::CreatePlayable(platform::PlayableGraph& graph, platform::GameObject& owner) {
  platform::Playable playable = CustomClip::CreatePlayable(graph, owner);
  // The target goes into the playable's own behaviour, so a later rebinding reaches it only
  // through a newly built playable.
  playable.GetBehaviour<TimelineEventBehaviour>()->TargetObject = TrackTargetObject();
  return playable;
}

platform::Playable TimelineEventTrack::CreateTrackMixer(platform::PlayableGraph& graph, platform::GameObject& owner,
                                                        int inputCount) {
  platform::GameObject* bound = nullptr;
  if (auto* director = owner.GetComponent<platform::PlayableDirector>()) {
    bound = dynamic_cast<platform::GameObject*>(director->GetGenericBinding(this));
  }
  for (platform::TimelineClip& clip : clips) {
    auto* eventClip = dynamic_cast<TimelineEventClip*>(clip.asset.get());
    // Without a director or a bound GameObject, the clips keep the target they already had.
    if (eventClip != nullptr && bound != nullptr) eventClip->SetTrackTargetObject(bound);
  }
  return CustomTrack::CreateTrackMixer(graph, owner, inputCount);
}

}  // namespace corbelin

/*
 * Drives a PlayableDirector from game code: it plays and seeks, jumps to marker clips, binds and
 * mutes tracks, fills in counter and slider clips, and runs callbacks once on completion. Track
 * and clip edits change the timeline asset, while times and bindings are set on the director.
 * Ranged and scaled playback rely on a PlayableDirectorHelper component on the director's object.
 * Completion callbacks sit in one map keyed by the director's instance id, which the stopped
 * notification looks up and empties.
 */
#include "corbelin/utilities/timeline_utils/extensions/playable_director_extensions.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "corbelin/utilities/timeline_utils/custom_timeline/slider/slider_track.h"
#include "corbelin/utilities/timeline_utils/custom_timeline/ui_text_counter/ui_text_counter_track.h"
#include "corbelin/utilities/timeline_utils/extensions/playable_director_helper.h"
#include "corbelin/utilities/utils/engine_extension.h"
#include "platform/core/log_console.h"

namespace corbelin {

namespace {

using platform::LogConsole;
using platform::PlayableDirector;
using platform::TrackAsset;

// The player's text form in messages.
std::string Describe(const PlayableDirector& director) { return director.GetGameObject().Name() + " (PlayableDirector)"; }

// The asset pointer is borrowed from the director. A null result has already been logged as a
// warning, so callers can simply return.
const platform::TimelineAsset* TimelineOf(const PlayableDirector& director) {
  if (!director.IsAlive() || !director.HasAsset()) {
    LogConsole::Instance().Warning("PlayableDirector has no timeline asset ???");
    return nullptr;
  }
  return director.PlayableAsset().get();
}

// Negative indices throw, while indices past the end are left to the callers, which log or return
// null. Callers check this first, so a negative index throws even without a timeline.
void CheckIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeError("index", std::to_string(index));
}

// Every unmuted output track named `trackName` (any name when empty), in order.
std::vector<TrackAsset*> SeekTracks(const platform::TimelineAsset& timeline, const std::string* trackName) {
  std::vector<TrackAsset*> found;
  for (TrackAsset* track : timeline.GetOutputTracks()) {
    // A null trackName lets every name through; a pointer to an empty string matches only tracks
    // whose name is empty. Muted tracks never serve as seek markers.
    if (!track->muted && (trackName == nullptr || track->name == *trackName)) found.push_back(track);
  }
  return found;
}

// The unmuted output tracks named `trackName`, logging when there are none;
// nothing at all when the player has no timeline.
std::optional<std::vector<TrackAsset*>> NamedSeekTracks(const PlayableDirector& director, const std::string& trackName) {
  const platform::TimelineAsset* timeline = TimelineOf(director);
  // Callers can tell the two failures apart: nullopt means no timeline, an empty list means no
  // such track.
  if (timeline == nullptr) return std::nullopt;
  std::vector<TrackAsset*> tracks = SeekTracks(*timeline, &trackName);
  if (tracks.empty()) LogConsole::Instance().Error("No track name " + trackName + " found !");
  return tracks;
}

// The start of the last clip named `clipName` on `tracks` (0 when none), and how many matched.
std::pair<double, int> SeekTarget(const std::vector<TrackAsset*>& tracks, const std::string& clipName) {
  double target = 0;
  int matches = 0;
  for (const TrackAsset* track : tracks) {
    for (const platform::TimelineClip& clip : track->clips) {
      if (clip.displayName != clipName) continue;
      // Later matches overwrite earlier ones. Clips found at 1.0 and then 4.0 give {4.0, 2};
      // "last" follows track and clip order, not time.
      target = clip.start;
      ++matches;
    }
  }
  return {target, matches};
}

// One-shot completion lists, by the player's identity. Each player's stopped
// notification is subscribed once, when its first callback is added.
struct CompletionEntry {
  // A reference rather than a raw pointer, so that entries of destroyed players can be recognised
  // and erased.
  platform::ObjectRef<PlayableDirector> director;
  std::vector<std::function<void()>> callbacks;
  platform::Subscription stopped;
};
// Built on first use and shared by adding and by the stopped handler. There is no lock around it,
// so both belong on one thread.
std::unordered_map<platform::ObjectId, CompletionEntry>& CompletionLists() {
  static std::unordered_map<platform::ObjectId, CompletionEntry> lists;
  return lists;
}

}  // namespace

// [SECTION] Playing

void PlayableDirectorExtensions::Reset(PlayableDirector& playableDirector, double time) {
  // The order matters: the timeline is evaluated at `time` while the director has not yet been
  // stopped, and the stop comes last.
  playableDirector.SetTime(time);
  playableDirector.Evaluate();
  playableDirector.Stop();
}

// Stops before evaluating, so unlike in Reset the evaluation at `time` is the last step and
// follows the stop.
void PlayableDirectorExtensions::Reset2(PlayableDirector& playableDirector, double time) {
  playableDirector.SetTime(time);
  playableDirector.Stop();
  playableDirector.Evaluate();
}

// Same order as Reset, with the director's full duration as the time.
void PlayableDirectorExtensions::End(PlayableDirector& playableDirector) {
  playableDirector.SetTime(playableDirector.Duration());
  playableDirector.Evaluate();
  playableDirector.Stop();
}

void PlayableDirectorExtensions::Play(PlayableDirector& playableDirector, double startTime, bool force) {
  playableDirector.SetTime(startTime);
  // With `force` the timeline is evaluated at startTime right here; otherwise the first evaluation
  // is left to playback.
  if (force) playableDirector.Evaluate();
  playableDirector.Play();
}

// Plays a range: a listener on the helper checks the player's time and, once endTime is reached,
// pauses it (pauseOrStop true) or stops it (false), then removes itself.
void PlayableDirectorExtensions::Play(PlayableDirector& playableDirector, double startTime, double endTime, bool force,
                                      bool pauseOrStop) {
  playableDirector.SetTime(startTime);
  if (force) playableDirector.Evaluate();
  auto& helper = EngineExtension::GetOrAddComponent<PlayableDirectorHelper>(playableDirector.GetGameObject());
  // A listener left by an earlier ranged play would still end this one at its old endTime. All
  // registered actions are removed, whoever added them, and the loop walks a copy because removal
  // changes the helper's list.
  const auto earlier = helper.RegisteredActions();
  for (const auto& listener : earlier) helper.RemoveOnUpdate(listener);

  // Allocated empty and filled in below, so that the lambda can refer to its own holder. It
  // captures a weak pointer, since a strong one would make the function own itself and never be
  // freed.
  auto check = std::make_shared<std::function<void(double)>>();
  const std::weak_ptr<const std::function<void(double)>> self = check;
  // The listener can outlive this call, so it holds object references and looks the objects up
  // again each time it runs.
  const platform::ObjectRef<PlayableDirector> director(playableDirector);
  const platform::ObjectRef<PlayableDirectorHelper> owner(helper);
  *check = [self, director, owner, endTime, pauseOrStop](double) {
    PlayableDirector* player = director.Get();
    // The player's own time is compared, not the value passed in. With endTime 2 and updates at
    // 1.98 and 2.01, it ends at 2.01, so it may run slightly past.
    if (player == nullptr || player->Time() < endTime) return;
    if (pauseOrStop) {
      player->Pause();
    } else {
      player->Stop();
    }
    // lock() yields the same shared pointer that was registered, which identifies the listener to
    // remove. Keep this last: the removal may release the function, so its captures must not be
    // read afterwards.
    if (PlayableDirectorHelper* helperNow = owner.Get()) helperNow->RemoveOnUpdate(self.lock());
  };
  helper.AddOnUpdate(check);

  // An inactive object only earns a warning; Play is still called.
  if (!playableDirector.GetGameObject().ActiveInHierarchy()) {
    LogConsole::Instance().Warning("Playable director " + playableDirector.GetGameObject().Name() + " is not active");
  }
  playableDirector.Play();
}

void PlayableDirectorExtensions::PlayTimeScale(PlayableDirector& playableDirector, float timeScale, double startTime,
                                               double endTime) {
  // In manual mode the director does not advance by itself, so progress depends on the helper,
  // which receives the scale and the limits below.
  playableDirector.SetTimeUpdateMode(platform::DirectorUpdateMode::Manual);
  auto& helper = EngineExtension::GetOrAddComponent<PlayableDirectorHelper>(playableDirector.GetGameObject());
  // A startTime of -1 means "leave the position alone". The tolerance makes -1.0005 count as -1,
  // while 0 gives 1 > 0.001 and seeks to the start.
  if (std::fabs(startTime + 1) > 0.001) {
    playableDirector.SetTime(startTime);
    playableDirector.Evaluate();
    helper.SetStartTime(startTime);
  }
  // The same marker value applies here: with -1 no end time is passed to the helper.
  if (std::fabs(endTime + 1) > 0.001) helper.SetEndTime(endTime);
  helper.SetTimeScale(timeScale);
}

// [SECTION] Marker seeks

void PlayableDirectorExtensions::Play(PlayableDirector& playableDirector, const std::string& markerTrackName,
                                      const std::string& markerClipName) {
  // Without a timeline nothing happens. Without the track, playback goes on from the current time.
  // With the track but no such clip, SeekTarget gives 0 and playback begins there.
  const auto tracks = NamedSeekTracks(playableDirector, markerTrackName);
  if (!tracks) return;
  if (!tracks->empty()) {
    playableDirector.SetTime(SeekTarget(*tracks, markerClipName).first);
    playableDirector.Evaluate();
  }
  playableDirector.Play();
}

// Moves and evaluates without calling Play. Unlike the marker form of Play, a missing track leaves
// the time untouched.
void PlayableDirectorExtensions::JumpTo(PlayableDirector& playableDirector, const std::string& markerTrackName,
                                        const std::string& markerClipName) {
  const auto found = NamedSeekTracks(playableDirector, markerTrackName);
  if (!found || found->empty()) return;
  const std::vector<TrackAsset*>& tracks = *found;
  const auto [target, matches] = SeekTarget(tracks, markerClipName);
  // Neither warning prevents the seek: several matches go to the last one, no match goes to 0.
  if (matches >= 2) {
    LogConsole::Instance().Warning(fmt::format("There are multiple {0} tracks & clips to jump to ??", matches));
  } else if (matches == 0) {
    LogConsole::Instance().Warning("Clip " + markerClipName + " of track " + markerTrackName + " not found ???");
  }
  playableDirector.SetTime(target);
  playableDirector.Evaluate();
}

void PlayableDirectorExtensions::JumpTo(PlayableDirector& playableDirector, const std::string& markerClipName) {
  const platform::TimelineAsset* timeline = TimelineOf(playableDirector);
  if (timeline == nullptr) return;
  // All unmuted output tracks are searched, so one clip of this name on each of two tracks counts
  // as 2 matches.
  const auto [target, matches] = SeekTarget(SeekTracks(*timeline, nullptr), markerClipName);
  if (matches >= 2) {
    LogConsole::Instance().Warning(
        fmt::format("There are multiple {0} tracks & clips {1} to jump to ???", matches, markerClipName));
  } else if (matches == 0) {
    LogConsole::Instance().Warning("Clip " + markerClipName + " not found ???");
  }
  playableDirector.SetTime(target);
  playableDirector.Evaluate();
}

// [SECTION] Track lookups, bindings and muting

TrackAsset* PlayableDirectorExtensions::GetOutputTrack(const PlayableDirector& playableDirector,
                                                       const std::string& trackName) {
  const platform::TimelineAsset* timeline = TimelineOf(playableDirector);
  if (timeline == nullptr) return nullptr;
  // The first track of that name wins. Muted tracks are included, unlike in marker seeks, which is
  // what lets MuteTrack find a track again to unmute it.
  for (TrackAsset* track : timeline->GetOutputTracks()) {
    if (track->name == trackName) return track;
  }
  return nullptr;
}

platform::GroupTrack* PlayableDirectorExtensions::GetGroupTrack(const PlayableDirector& playableDirector,
                                                                const std::string& groupName) {
  const platform::TimelineAsset* timeline = TimelineOf(playableDirector);
  if (timeline == nullptr) return nullptr;
  // Searches root tracks only, so a group nested in another is not found. A track of the same name
  // that is no group is passed over and the search goes on.
  for (TrackAsset* track : timeline->GetRootTracks()) {
    if (track->name != groupName) continue;
    if (auto* group = dynamic_cast<platform::GroupTrack*>(track)) return group;
  }
  return nullptr;
}

TrackAsset* PlayableDirectorExtensions::OutputTrackAt(const PlayableDirector& playableDirector, int trackIndex) {
  CheckIndex(trackIndex);
  const platform::TimelineAsset* timeline = TimelineOf(playableDirector);
  if (timeline == nullptr) return nullptr;
  const std::vector<TrackAsset*> tracks = timeline->GetOutputTracks();
  // An index past the end gives null without a message. With 3 tracks, the valid indices are 0 to
  // 2.
  if (static_cast<std::size_t>(trackIndex) >= tracks.size()) return nullptr;
  return tracks[static_cast<std::size_t>(trackIndex)];
}

void PlayableDirectorExtensions::Bind(PlayableDirector& playableDirector, int trackIndex,
                                      platform::Object* objectToBind) {
  CheckIndex(trackIndex);
  if (!playableDirector.HasAsset()) {
    LogConsole::Instance().Error(fmt::format("Can't load timeline {0}", Describe(playableDirector)));
    return;
  }
  // The index counts the asset's outputs here, whereas OutputTrackAt and MuteTrack count its
  // output tracks.
  const std::vector<platform::PlayableBinding> outputs = playableDirector.PlayableAsset()->Outputs();
  if (static_cast<std::size_t>(trackIndex) >= outputs.size()) {
    LogConsole::Instance().Info(
        fmt::format("Can't get output track at {0} since there are only {1} tracks", trackIndex, outputs.size()));
    return;
  }
  playableDirector.SetGenericBinding(outputs[static_cast<std::size_t>(trackIndex)].sourceObject, objectToBind);
}

void PlayableDirectorExtensions::Bind(PlayableDirector& playableDirector, const std::string& trackName,
                                      platform::Object* objectToBind) {
  if (playableDirector.HasAsset()) {
    for (const platform::PlayableBinding& output : playableDirector.PlayableAsset()->Outputs()) {
      if (output.streamName != trackName) continue;
      playableDirector.SetGenericBinding(output.sourceObject, objectToBind);
      // Stops at the first output of that name; later ones with the same name keep their binding.
      // A director without an asset falls through to the same error as an unknown name.
      return;
    }
  }
  LogConsole::Instance().Error("Track " + trackName + " not found..");
}

void PlayableDirectorExtensions::Bind(PlayableDirector& playableDirector,
                                      const std::map<std::string, platform::Object*>& objectsByTrackName) {
  if (!playableDirector.HasAsset()) return;
  // Walks the outputs rather than the map, so outputs that share a name all receive the object.
  // Map names without an output are ignored silently.
  for (const platform::PlayableBinding& output : playableDirector.PlayableAsset()->Outputs()) {
    const auto it = objectsByTrackName.find(output.streamName);
    if (it != objectsByTrackName.end()) playableDirector.SetGenericBinding(output.sourceObject, it->second);
  }
}

void PlayableDirectorExtensions::Bind(PlayableDirector& playableDirector, const std::vector<int>& trackIndices,
                                      const std::vector<platform::Object*>& objectsToBind) {
  // Compared before the first binding, so lists of unequal length change nothing.
  if (trackIndices.size() != objectsToBind.size()) {
    LogConsole::Instance().Error("Input data error, can't bind..");
    return;
  }
  // Pairs go by position: indices {0, 2} bind the first object to output 0 and the second to
  // output 2. An index past the end is logged and the rest continue, but a negative one throws
  // after earlier pairs are bound.
  for (std::size_t i = 0; i < trackIndices.size(); ++i) Bind(playableDirector, trackIndices[i], objectsToBind[i]);
}

void PlayableDirectorExtensions::MuteTrack(PlayableDirector& playableDirector, const std::string& trackName,
                                           bool muteOrUnmute) {
  TrackAsset* track = GetOutputTrack(playableDirector, trackName);
  if (track == nullptr) {
    LogConsole::Instance().Error("Can't find track " + trackName);
    return;
  }
  // The flag belongs to the timeline asset's track, so other directors playing the same asset see
  // the change too.
  track->muted = muteOrUnmute;
}

void PlayableDirectorExtensions::MuteTrack(PlayableDirector& playableDirector, int trackIndex, bool muteOrUnmute) {
  CheckIndex(trackIndex);
  const platform::TimelineAsset* timeline = TimelineOf(playableDirector);
  if (timeline == nullptr) return;
  const std::vector<TrackAsset*> tracks = timeline->GetOutputTracks();
  if (static_cast<std::size_t>(trackIndex) >= tracks.size()) {
    LogConsole::Instance().Error(fmt::format("Can't get track index {0}", trackIndex));
    return;
  }
  TrackAsset* track = tracks[static_cast<std::size_t>(trackIndex)];
  // An entry inside the range may still be null, hence a check apart from the one on the index.
  if (track == nullptr) {
    LogConsole::Instance().Error(fmt::format("Can't find track {0}", trackIndex));
    return;
  }
  track->muted = muteOrUnmute;
}

void PlayableDirectorExtensions::MuteGroup(PlayableDirector& playableDirector, const std::string& groupName,
                                           bool muteOrUnmute) {
  platform::GroupTrack* group = GetGroupTrack(playableDirector, groupName);
  if (group == nullptr) {
    LogConsole::Instance().Error("Can't find group track " + groupName);
    return;
  }
  // Sets the same value on the children and on the group, so unmuting also unmutes children that
  // had been muted one by one. Tracks nested inside a child are not visited here.
  for (const auto& child : group->GetChildTracks()) {
    if (child) child->muted = muteOrUnmute;
  }
  group->muted = muteOrUnmute;
}

// [SECTION] Counter and slider tracks

namespace {
// The reference points into the track's clip, so it is valid while the track keeps that clip. An
// empty track is refused before front(), which is undefined on an empty vector; a clip of another
// kind throws too.
template <class Clip>
Clip& FirstClipAs(TrackAsset& track) {
  if (track.clips.empty()) throw ArgumentOutOfRangeError("index", "0");
  auto* clip = dynamic_cast<Clip*>(track.clips.front().asset.get());
  if (clip == nullptr) throw InvalidCastError("the first clip of \"" + track.name + "\" is of another kind");
  return *clip;
}
}  // namespace

void PlayableDirectorExtensions::SetUITextCounter(PlayableDirector& playableDirector, const std::string& trackName,
                                                  int start, int end, const std::string& format) {
  auto* track = GetOutputTrack<UITextCounterTrack>(playableDirector, trackName);
  if (track == nullptr) {
    LogConsole::Instance().Error("Can not get output track " + trackName);
    return;
  }
  // Changes the first clip's template only. Behaviours are copies of it, so call this before the
  // graph is built for the values to show.
  UITextCounterBehaviour& behaviour = FirstClipAs<UITextCounterClip>(*track).templateBehaviour;
  // Floats hold whole numbers exactly up to 16777216; beyond that, the stored value may be a
  // neighbour.
  behaviour.startValue = static_cast<float>(start);
  behaviour.endValue = static_cast<float>(end);
  // Setting the format here keeps ProcessFrame from throwing on an unset one.
  behaviour.format = format;
}

void PlayableDirectorExtensions::SetSlider(PlayableDirector& playableDirector, const std::string& trackName,
                                           float start, float end) {
  auto* track = GetOutputTrack<SliderTrack>(playableDirector, trackName);
  if (track == nullptr) {
    LogConsole::Instance().Error("Can not get output track " + trackName);
    return;
  }
  // As with the counter, this edits the first clip's template, and later clips on the track keep
  // their values.
  SliderBehaviour& behaviour = FirstClipAs<SliderClip>(*track).templateBehaviour;
  behaviour.SetStartValue(start);
  behaviour.SetEndValue(end);
}

// [SECTION] One-shot completion listeners

void PlayableDirectorExtensions::AddOnceCompleteListener(PlayableDirector& playableDirector,
                                                         std::function<void()> callback) {
  auto& lists = CompletionLists();
  // Players that are gone take their lists with them.
  std::erase_if(lists, [](const auto& entry) { return !entry.second.director; });
  const platform::ObjectId key = playableDirector.InstanceId();
  if (auto it = lists.find(key); it != lists.end()) {
    // The subscription made with the first callback serves this one too; entries stay in the map
    // after their callbacks have run.
    it->second.callbacks.push_back(std::move(callback));
    return;
  }
  CompletionEntry entry;
  entry.director = &playableDirector;
  entry.callbacks.push_back(std::move(callback));
  // The handler captures nothing and finds its list again by the stopped player's id, so it does
  // not depend on where the entry is stored.
  entry.stopped = playableDirector.Stopped().Subscribe(
      [](PlayableDirector* const& stopped) { PlayableDirectorOnStopped(*stopped); });
  // The subscription moves into the map with the entry, since it would otherwise end with this
  // function's local variable.
  lists.emplace(key, std::move(entry));
}

void PlayableDirectorExtensions::PlayableDirectorOnStopped(PlayableDirector& playableDirector) {
  auto& lists = CompletionLists();
  const auto it = lists.find(playableDirector.InstanceId());
  // No entry means that no callback was ever added for this player.
  if (it == lists.end()) return;
  // The list is taken first: callbacks added while these run wait for the next stop.
  const std::vector<std::function<void()>> due = std::exchange(it->second.callbacks, {});
  // Callbacks run in the order they were added, and empty ones are skipped because calling an
  // empty std::function throws.
  for (const auto& callback : due) {
    if (callback) callback();
  }
}

}  // namespace corbelin

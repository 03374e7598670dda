#pragma once
// Helpers over a timeline player: reset and end, play from a time, play a
// range and pause or stop at its end, play at a time scale of its own, seek
// to named clips of named tracks, look up, bind and mute tracks by name or
// index, set up counter and slider tracks, and run callbacks once on the
// player's next stop. Name comparisons are exact. Diagnostics go straight to
// the engine's log console. Main thread only.
//
// A player holds only timeline assets, so the invalid-cast failures that a
// player holding another kind of asset would raise cannot happen here; the
// typed lookups still fail with InvalidCastError for a track of another kind.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "platform/timeline/playable_director.h"

namespace corbelin {

class PlayableDirectorExtensions {
 public:
  // Time := time; evaluate; stop.
  static void Reset(platform::PlayableDirector& playableDirector, double time);
  // Time := time; stop; evaluate.
  static void Reset2(platform::PlayableDirector& playableDirector, double time);
  // Time := the duration; evaluate; stop.
  static void End(platform::PlayableDirector& playableDirector);
  // Time := startTime; evaluate when `force`; play.
  static void Play(platform::PlayableDirector& playableDirector, double startTime, bool force);
  // Plays from startTime; once the time reaches endTime the player pauses
  // (pauseOrStop) or stops. A later range play on the player replaces this
  // end check and drops every other OnUpdate listener of its helper.
  static void Play(platform::PlayableDirector& playableDirector, double startTime, double endTime, bool force,
                   bool pauseOrStop);
  // Manual update mode, moved on every frame by the helper at `timeScale`;
  // -1 leaves a time unset. The end time is only recorded.
  static void PlayTimeScale(platform::PlayableDirector& playableDirector, float timeScale, double startTime = -1,
                            double endTime = -1);

  // Seeks to the start of the last clip named markerClipName among the
  // unmuted output tracks named markerTrackName, evaluates and plays (to 0
  // when no clip has that name; from the current time when no track has).
  static void Play(platform::PlayableDirector& playableDirector, const std::string& markerTrackName,
                   const std::string& markerClipName);
  // The same seek without playing, warning about several or no matches.
  static void JumpTo(platform::PlayableDirector& playableDirector, const std::string& markerTrackName,
                     const std::string& markerClipName);
  // The same over every unmuted output track.
  static void JumpTo(platform::PlayableDirector& playableDirector, const std::string& markerClipName);

  static platform::TrackAsset* GetOutputTrack(const platform::PlayableDirector& playableDirector,
                                              const std::string& trackName);
  static platform::GroupTrack* GetGroupTrack(const platform::PlayableDirector& playableDirector,
                                             const std::string& groupName);
  template <class T>
  static T* GetOutputTrack(const platform::PlayableDirector& playableDirector, const std::string& trackName) {
    return CastTrack<T>(GetOutputTrack(playableDirector, trackName));
  }
  // Null when the index is not below the number of output tracks; a
  // negative index is an ArgumentOutOfRangeError.
  template <class T>
  static T* GetOutputTrack(const platform::PlayableDirector& playableDirector, int trackIndex) {
    return CastTrack<T>(OutputTrackAt(playableDirector, trackIndex));
  }

  static void Bind(platform::PlayableDirector& playableDirector, int trackIndex, platform::Object* objectToBind);
  static void Bind(platform::PlayableDirector& playableDirector, const std::string& trackName,
                   platform::Object* objectToBind);
  // Binds every output whose name is a key of the map; silent.
  static void Bind(platform::PlayableDirector& playableDirector,
                   const std::map<std::string, platform::Object*>& objectsByTrackName);
  static void Bind(platform::PlayableDirector& playableDirector, const std::vector<int>& trackIndices,
                   const std::vector<platform::Object*>& objectsToBind);

  // Muting changes the asset; it takes effect when a player next builds its graph.
  static void MuteTrack(platform::PlayableDirector& playableDirector, const std::string& trackName,
                        bool muteOrUnmute);
  static void MuteTrack(platform::PlayableDirector& playableDirector, int trackIndex, bool muteOrUnmute);
  // Mutes the group's direct children, then the group.
  static void MuteGroup(platform::PlayableDirector& playableDirector, const std::string& groupName,
                        bool muteOrUnmute);

  // Sets the first clip's template of the named counter (slider) track; the
  // values reach the behaviours made after the call. A track without clips
  // fails with ArgumentOutOfRangeError.
  static void SetUITextCounter(platform::PlayableDirector& playableDirector, const std::string& trackName, int start,
                               int end, const std::string& format);
  static void SetSlider(platform::PlayableDirector& playableDirector, const std::string& trackName, float start,
                        float end);

  // Runs `callback` once, on the player's next stop, after those added
  // before it. A callback added while the stop's callbacks run waits for the
  // stop after.
  static void AddOnceCompleteListener(platform::PlayableDirector& playableDirector, std::function<void()> callback);

 private:
  template <class T>
  static T* CastTrack(platform::TrackAsset* track) {
    if (track == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(track);
    if (typed == nullptr) throw InvalidCastError("the track \"" + track->name + "\" is not of the kind asked for");
    return typed;
  }
  static platform::TrackAsset* OutputTrackAt(const platform::PlayableDirector& playableDirector, int trackIndex);
  static void PlayableDirectorOnStopped(platform::PlayableDirector& playableDirector);
};

}  // namespace corbelin

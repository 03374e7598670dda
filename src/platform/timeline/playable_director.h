#pragma once
// A timeline player: keeps time over its timeline asset on the frame loop
// (in the Update phase, as a component), runs the graph of its tracks and
// clips, notifies markers, and reports when playback stops.
//
//   Play       starts from the current time (0 after a stop); nothing without
//              an asset; a playing director goes on.
//   Pause      holds the time; Resume (or Play) goes on from there.
//   Stop       back to time 0; reports Stopped when it was playing or paused.
//   end        with wrap mode None, playback stops at the end (time back to
//              0, Stopped then Finished reported); Hold stays at the end, playing, and
//              never reports; Loop starts again from 0.
// A director playing when its object is switched off or destroyed stops
// (Stopped reported), so nothing waits for it for ever. Time counts from the
// frame after Play, in scaled or unscaled time by its update mode (scaled
// time follows the loop's global time scale); Manual moves only by SetTime.
//
// The graph: Play (or Evaluate, or RebuildGraph) builds it from the asset's
// unmuted output tracks: for each track its mixer first (CreateTrackMixer),
// then one playable per clip. Every frame of playback evaluates it at the new
// time (FrameData: Playback, the time moved); Evaluate evaluates it at the
// current time with no time passing. Pause and Stop pause the active clips;
// Stop (and the end of playback) lets the graph go, so the next Play builds
// a new one. A clip is active from its start up to, not including, its end;
// at the end of the timeline a clip ending there is still active.
//
// Markers: as playback moves forward over a marker it is notified, once per
// passage, to the active receivers (INotificationReceiver components) of its
// target object: the object bound to its track, else the director's own
// object; the timeline's own markers always target the director's object.
// Every marker of one frame's step is notified, in time order, before the
// graph is evaluated, also when a long frame (or a high time scale) jumps over
// several at once. A marker at the time playback starts from (Play, a seek
// while playing) counts as passed on the first step. Seeks, Evaluate and
// manual-mode moves notify nothing. Looping passes the markers again on every
// round; a marker with emitOnce is notified once until the director stops.
// A receiver or a behaviour that fails is reported to the log's unhandled
// channel; playback goes on.
//
// Receivers and behaviours may play, pause, stop or seek the director from
// their callbacks: a seek takes effect from the next step, a stop at once
// (the markers and clips still due in that step are skipped).
//
// playOnAwake: the director plays when it first wakes (a view switches it off
// before that when it plays the timeline itself).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/scene/game_object.h"
#include "platform/timeline/playable.h"
#include "platform/timeline/timeline_asset.h"

namespace platform {

class FrameLoop;

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class DirectorWrapMode { None, Hold, Loop };
enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector : public Cloneable<PlayableDirector> {
 public:
  PlayableDirector();
  explicit PlayableDirector(std::shared_ptr<const TimelineAsset> asset);
  // A copy keeps the settings, the asset and the bindings; it is stopped and
  // has no graph and no subscribers.
  PlayableDirector(const PlayableDirector& other);
  ~PlayableDirector() override;

  const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return asset_; }
  // Stops a running playback first.
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
  bool HasAsset() const { return asset_ != nullptr; }

  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  DirectorUpdateMode TimeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
  DirectorWrapMode ExtrapolationMode() const { return wrapMode_; }
  void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }

  void Play();
  void Pause();
  void Resume();
  void Stop();

  PlayState State() const { return state_; }
  bool IsPlaying() const { return state_ == PlayState::Playing; }
  double Time() const { return time_; }
  // A seek. Clamped to [0, duration]; reaching the end while playing acts as
  // playback would.
  void SetTime(double seconds);
  double Duration() const { return asset_ ? asset_->duration : 0; }

  // Applies the timeline at the current time (building the graph first when
  // there is none), with no time passing.
  void Evaluate();
  // Lets the current graph go and builds a new one (a stopped director too).
  void RebuildGraph();
  // The graph while there is one, else null.
  PlayableGraph* Graph() const;

  // [SECTION] Bindings: the object each track drives.
  void SetGenericBinding(const TrackAsset* track, Object* object);
  // The bound object, or null when there is none or it was destroyed.
  Object* GetGenericBinding(const TrackAsset* track) const;
  void ClearGenericBinding(const TrackAsset* track);

  // Reported after playback stopped (the end, Stop, or the object going away).
  Observable<PlayableDirector*> Stopped() const { return stopped_.AsObservable(); }
  // Reported after Stopped when playback of a timeline with wrap mode None
  // ran to its end; never on Stop, a new asset or the object going away.
  // Content that must tell "played through" from "cut short" listens here.
  Observable<PlayableDirector*> Finished() const { return finished_.AsObservable(); }
  // Reported when playback starts (not on Resume).
  Observable<PlayableDirector*> Played() const { return played_.AsObservable(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  class Playback;

  void Advance(double delta);
  void StopAndReport();
  void ReleaseGraph();
  Playback& EnsureGraph();
  void EvaluateGraph(double delta, EvaluationType type);
  void PauseGraph();
  // Notifies the markers in the step from `from` to `to`; false when a
  // receiver interrupted playback (stopped, paused or seeked it).
  bool NotifyMarkers(double from, double to, bool includeFrom);

  std::shared_ptr<const TimelineAsset> asset_;
  bool playOnAwake_ = true;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
  std::unordered_map<const TrackAsset*, ObjectRef<Object>> bindings_;

  PlayState state_ = PlayState::Stopped;
  double time_ = 0;
  std::int64_t playFrame_ = -1;
  // Moves on at every play, pause, stop and seek, so a step can tell that a
  // callback changed the playback under it.
  std::uint64_t playbackVersion_ = 0;
  // The next step counts a marker at its starting time (after a play or a seek).
  bool markersFromStart_ = true;
  std::unordered_set<const Marker*> emittedOnce_;
  FrameLoop* loop_ = nullptr;
  std::unique_ptr<Playback> playback_;
  // Graphs let go while one was being evaluated; freed when the evaluation ends.
  std::vector<std::unique_ptr<Playback>> retired_;
  int evaluating_ = 0;
  Subject<PlayableDirector*> stopped_;
  Subject<PlayableDirector*> played_;
  Subject<PlayableDirector*> finished_;
};

}  // namespace platform

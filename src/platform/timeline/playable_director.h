#pragma once
// A timeline player: keeps time over its timeline asset on the frame loop
// (in the Update phase, as a component) and reports when playback stops.
//
//   Play       starts from the current time (0 after a stop); nothing without
//              an asset; a playing director goes on.
//   Pause      holds the time; Resume (or Play) goes on from there.
//   Stop       back to time 0; reports Stopped when it was playing or paused.
//   end        with wrap mode None, playback stops at the end (time back to
//              0, Stopped reported); Hold stays at the end, playing, and
//              never reports; Loop starts again from 0.
// A director playing when its object is switched off or destroyed stops
// (Stopped reported), so nothing waits for it for ever. Time counts from the
// frame after Play, in scaled or unscaled time by its update mode; Manual
// moves only by SetTime.
//
// playOnAwake: the director plays when it first wakes (a view switches it off
// before that when it plays the timeline itself).

#include <cstdint>
#include <memory>

#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/scene/game_object.h"
#include "platform/timeline/timeline_asset.h"

namespace platform {

class FrameLoop;

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class DirectorWrapMode { None, Hold, Loop };
enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector : public Cloneable<PlayableDirector> {
 public:
  PlayableDirector() = default;
  explicit PlayableDirector(std::shared_ptr<const TimelineAsset> asset) : asset_(std::move(asset)) {}
  // A copy keeps the settings and the asset; it is stopped and has no subscribers.
  PlayableDirector(const PlayableDirector& other);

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
  // Clamped to [0, duration]; reaching the end acts as playback would.
  void SetTime(double seconds);
  double Duration() const { return asset_ ? asset_->duration : 0; }

  // Reported after playback stopped (the end, Stop, or the object going away).
  Observable<PlayableDirector*> Stopped() const { return stopped_.AsObservable(); }
  // Reported when playback starts (not on Resume).
  Observable<PlayableDirector*> Played() const { return played_.AsObservable(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Advance(double delta);
  void StopAndReport();

  std::shared_ptr<const TimelineAsset> asset_;
  bool playOnAwake_ = true;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  DirectorWrapMode wrapMode_ = DirectorWrapMode::None;

  PlayState state_ = PlayState::Stopped;
  double time_ = 0;
  std::int64_t playFrame_ = -1;
  FrameLoop* loop_ = nullptr;
  Subject<PlayableDirector*> stopped_;
  Subject<PlayableDirector*> played_;
};

}  // namespace platform

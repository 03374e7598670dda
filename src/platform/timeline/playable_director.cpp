/*
 * Moves a timeline forward and turns the passing time into callbacks. While playing, Update calls
 * Advance, which sets time_, sends the markers of the step through NotifyMarkers and then
 * evaluates the graph held by Playback. Callbacks may call back into the director, so two guards
 * are kept: playbackVersion_ tells a step that playback changed under it, and an invalidated graph
 * ends the evaluation running on it. Such a graph stays in retired_ until evaluating_ is back at
 * 0.
 */
#include "platform/timeline/playable_director.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/timeline/marker.h"

namespace platform {

namespace {

// Runs a callback of content code; a failure goes to the unhandled channel.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (...) {
    LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}

// The unmuted tracks that produce output, in asset order (a muted group
// mutes everything in it).
void CollectPlayedTracks(const std::vector<std::shared_ptr<TrackAsset>>& tracks, std::vector<TrackAsset*>& out) {
  for (const auto& track : tracks) {
    if (!track || track->muted) continue;
    if (!track->IsGroup()) out.push_back(track.get());
    CollectPlayedTracks(track->GetChildTracks(), out);
  }
}

// Every unmuted track, groups included, for the markers they hold.
void CollectUnmutedTracks(const std::vector<std::shared_ptr<TrackAsset>>& tracks, std::vector<TrackAsset*>& out) {
  for (const auto& track : tracks) {
    if (!track || track->muted) continue;
    out.push_back(track.get());
    CollectUnmutedTracks(track->GetChildTracks(), out);
  }
}

}  // namespace

// [SECTION] The graph of one playback

class PlayableDirector::Playback {
 public:
  // The times are copied when the graph is built, so a later change to the clip shows only after a
  // rebuild. The playing flag is what pairs each start callback with one pause callback.
  struct ClipSlot {
    double start = 0;
    double end = 0;
    Playable playable;
    bool playing = false;
  };
  struct Output {
    TrackAsset* track = nullptr;
    Playable mixer;
    std::vector<ClipSlot> clips;
    bool mixerPlaying = false;
  };

  explicit Playback(PlayableDirector* director) : graph(director) {}

  // Mixer first, then the clips' playables, track by track. A track whose
  // mixer or clips fail to build is left out.
  void Build(const TimelineAsset& asset, GameObject& owner) {
    std::vector<TrackAsset*> tracks;
    CollectPlayedTracks(asset.tracks, tracks);
    for (TrackAsset* track : tracks) {
      Guarded([&] {
        Output output;
        output.track = track;
        const int count = static_cast<int>(track->clips.size());
        output.mixer = track->CreateTrackMixer(graph, owner, count);
        // The mixer may read the clips (and rename them); take them afterwards.
        for (int i = 0; i < static_cast<int>(track->clips.size()); ++i) {
          const TimelineClip& clip = track->clips[static_cast<std::size_t>(i)];
          Playable playable = clip.asset ? clip.asset->CreatePlayable(graph, owner) : graph.CreatePlayable(nullptr);
          // Throws on an invalid handle, so a clip asset that returns a null playable leaves its
          // whole track out.
          playable.SetDuration(clip.duration);
          if (output.mixer.IsValid() && i < output.mixer.GetInputCount()) output.mixer.ConnectInput(i, playable, 0);
          output.clips.push_back(ClipSlot{clip.start, clip.End(), playable, false});
        }
        outputs.push_back(std::move(output));
      });
    }
  }

  Playable MixerOf(const TrackAsset* track) const {
    for (const Output& output : outputs) {
      if (output.track == track) return output.mixer;
    }
    return Playable::Null();
  }

  // One evaluation at timeline time `t`. Stops early when a callback lets
  // the graph go.
  void Evaluate(double t, double duration, const FrameData& frame, const PlayableDirector& director) {
    const bool atEnd = t >= duration;
    for (std::size_t o = 0; o < outputs.size() && graph.IsValid(); ++o) {
      Object* bound = director.GetGenericBinding(outputs[o].track);
      for (std::size_t c = 0; c < outputs[o].clips.size() && graph.IsValid(); ++c) {
        ClipSlot& slot = outputs[o].clips[c];
        // With a clip from 2 to 5, t = 5 is inside only when the timeline ends at 5; on a timeline
        // of 10 the clip is already over.
        const bool active = slot.start <= t && (t < slot.end || (atEnd && t <= slot.end));
        const Playable mixer = outputs[o].mixer;
        if (mixer.IsValid() && static_cast<int>(c) < mixer.GetInputCount()) {
          outputs[o].mixer.SetInputWeight(static_cast<int>(c), active ? 1.0F : 0.0F);
        }
        // A clip starting at 3 gets 0 at t = 2 and 1.5 at t = 4.5; past its end the value keeps
        // growing.
        if (slot.playable.IsValid()) slot.playable.SetTime(std::max(0.0, t - slot.start));
        if (active && !slot.playing) {
          // Set before the callback, so that a Stop made from it finds the clip playing and pauses
          // it.
          slot.playing = true;
          Call(slot.playable, [&](PlayableBehaviour& b) { b.OnBehaviourPlay(slot.playable, frame); });
        } else if (!active && slot.playing) {
          slot.playing = false;
          Call(slot.playable, [&](PlayableBehaviour& b) { b.OnBehaviourPause(slot.playable, frame); });
        }
      }
      // A separate pass, so the clips of the track have their new weights and states before the
      // first ProcessFrame runs.
      for (std::size_t c = 0; c < outputs[o].clips.size() && graph.IsValid(); ++c) {
        ClipSlot& slot = outputs[o].clips[c];
        if (!slot.playing) continue;
        Call(slot.playable, [&](PlayableBehaviour& b) { b.ProcessFrame(slot.playable, frame, bound); });
      }
      if (!graph.IsValid()) return;
      Output& output = outputs[o];
      if (output.mixer.IsValid()) output.mixer.SetTime(t);
      if (!output.mixerPlaying) {
        output.mixerPlaying = true;
        Call(output.mixer, [&](PlayableBehaviour& b) { b.OnBehaviourPlay(output.mixer, frame); });
      }
      if (!graph.IsValid()) return;
      Call(output.mixer, [&](PlayableBehaviour& b) { b.ProcessFrame(output.mixer, frame, bound); });
    }
  }

  // Pauses every active clip and every mixer.
  void PauseAll(const FrameData& frame) {
    for (std::size_t o = 0; o < outputs.size(); ++o) {
      for (std::size_t c = 0; c < outputs[o].clips.size(); ++c) {
        ClipSlot& slot = outputs[o].clips[c];
        if (!slot.playing) continue;
        slot.playing = false;
        Call(slot.playable, [&](PlayableBehaviour& b) { b.OnBehaviourPause(slot.playable, frame); });
      }
      Output& output = outputs[o];
      if (!output.mixerPlaying) continue;
      output.mixerPlaying = false;
      Call(output.mixer, [&](PlayableBehaviour& b) { b.OnBehaviourPause(output.mixer, frame); });
    }
  }

  PlayableGraph graph;
  std::vector<Output> outputs;

 private:
  template <class F>
  static void Call(const Playable& playable, F&& callback) {
    PlayableBehaviour* behaviour = playable.GetBehaviour();
    if (behaviour == nullptr) return;
    Guarded([&] { callback(*behaviour); });
  }
};

// [SECTION] Director

PlayableDirector::PlayableDirector() = default;

PlayableDirector::PlayableDirector(std::shared_ptr<const TimelineAsset> asset) : asset_(std::move(asset)) {}

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable(other),
      asset_(other.asset_),
      playOnAwake_(other.playOnAwake_),
      updateMode_(other.updateMode_),
      wrapMode_(other.wrapMode_),
      bindings_(other.bindings_) {}

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (state_ != PlayState::Stopped) StopAndReport();
  // A stopped director may hold a graph too, built by Evaluate or RebuildGraph. It points at
  // tracks of the old asset, so it goes before asset_ changes.
  ReleaseGraph();
  asset_ = std::move(asset);
}

void PlayableDirector::Awake() {
  if (SceneManager* manager = SceneManager::Current()) loop_ = &manager->Loop();
  if (playOnAwake_) Play();
}

void PlayableDirector::Play() {
  if (!asset_) return;
  if (state_ == PlayState::Playing) return;
  const bool fresh = state_ == PlayState::Stopped;
  state_ = PlayState::Playing;
  ++playbackVersion_;
  // A Play during frame 120 stores 120, so Update skips that frame and time moves from 121 on;
  // outside a frame it is -1.
  playFrame_ = loop_ && loop_->InFrame() ? loop_->Time().frameCount : -1;
  // Resuming skips this block, which leaves markersFromStart_ alone: markers at the paused time
  // are not sent twice.
  if (fresh) {
    markersFromStart_ = true;
    EnsureGraph();
    played_.OnNext(this);
  }
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  ++playbackVersion_;
  PauseGraph();
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) Play();
}

void PlayableDirector::Stop() {
  if (state_ != PlayState::Stopped) {
    StopAndReport();
  } else {
    ReleaseGraph();
  }
}

void PlayableDirector::StopAndReport() {
  // Everything is reset before stopped_ reports, so a subscriber may call Play at once and start
  // from 0 with a new graph.
  state_ = PlayState::Stopped;
  ++playbackVersion_;
  time_ = 0;
  markersFromStart_ = true;
  emittedOnce_.clear();
  ReleaseGraph();
  stopped_.OnNext(this);
}

void PlayableDirector::SetTime(double seconds) {
  const double duration = Duration();
  // std::clamp would hand NaN through, since comparisons with it are false; it becomes 0 instead.
  time_ = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, duration);
  ++playbackVersion_;
  markersFromStart_ = true;
  // Advance(0) applies the wrap mode at once: on a timeline of 10, SetTime(12) gives 10, and then
  // None stops, Hold stays and Loop goes to 0.
  if (state_ == PlayState::Playing && time_ >= duration) Advance(0);
}

void PlayableDirector::Evaluate() {
  if (!asset_) return;
  EvaluateGraph(0, EvaluationType::Evaluate);
}

void PlayableDirector::RebuildGraph() {
  // The new graph's clips count as not playing, so active ones get OnBehaviourPlay again at the
  // next evaluation.
  ReleaseGraph();
  if (asset_) EnsureGraph();
}

PlayableGraph* PlayableDirector::Graph() const { return playback_ ? &playback_->graph : nullptr; }

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* object) {
  if (track == nullptr) return;
  bindings_[track] = ObjectRef<Object>(object);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  const auto it = bindings_.find(track);
  return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) { bindings_.erase(track); }

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || !loop_ || updateMode_ == DirectorUpdateMode::Manual) return;
  const FrameTime& frame = loop_->Time();
  if (frame.frameCount == playFrame_) return;  // started during this frame
  Advance(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? frame.unscaledDeltaTime : frame.deltaTime);
}

void PlayableDirector::Advance(double delta) {
  const double duration = Duration();
  const double from = time_;
  const double to = from + delta;
  const bool includeFrom = markersFromStart_;
  // Cleared before callbacks run, so a seek made in one can set it again for the next step.
  markersFromStart_ = false;
  const std::uint64_t version = playbackVersion_;

  if (to < duration) {
    time_ = to;
    if (!NotifyMarkers(from, to, includeFrom)) return;
    EvaluateGraph(delta, EvaluationType::Playback);
    return;
  }
  switch (wrapMode_) {
    case DirectorWrapMode::None:
      time_ = duration;
      if (!NotifyMarkers(from, duration, includeFrom)) return;
      // The graph hears only the time really moved: from 9.9 with a delta of 0.3 and a length of
      // 10, that is 0.1.
      EvaluateGraph(duration - from, EvaluationType::Playback);
      // A callback that stopped, paused or sought has changed the version, and then this end no
      // longer counts.
      if (version == playbackVersion_ && state_ == PlayState::Playing) {
        StopAndReport();
        // Only when no Stopped subscriber started it again.
        if (state_ == PlayState::Stopped) finished_.OnNext(this);
      }
      break;
    // Still playing, so later updates come here again with from equal to the end: the graph is
    // evaluated with delta 0 and no marker is repeated.
    case DirectorWrapMode::Hold:
      time_ = duration;
      if (!NotifyMarkers(from, duration, includeFrom)) return;
      EvaluateGraph(duration - from, EvaluationType::Playback);
      break;
    case DirectorWrapMode::Loop: {
      if (duration <= 0) {
        time_ = 0;
        EvaluateGraph(0, EvaluationType::Playback);
        break;
      }
      time_ = duration;
      if (!NotifyMarkers(from, duration, includeFrom)) return;
      // A step longer than the timeline passes every marker once per round.
      double rest = to - duration;
      // With length 2, from 1.5 and delta 5, rest starts at 4.5, two full rounds leave 0.5, and
      // the last stretch runs from 0 to 0.5. Past 64 rounds the markers are dropped, but fmod
      // still finds the right time.
      for (int rounds = 0; rest >= duration && rounds < 64; ++rounds) {
        if (!NotifyMarkers(0, duration, true)) return;
        rest -= duration;
      }
      time_ = std::fmod(rest, duration);
      if (!NotifyMarkers(0, time_, true)) return;
      // One evaluation covers all rounds, so a clip active before and after the jump is not paused
      // between.
      EvaluateGraph(delta, EvaluationType::Playback);
      break;
    }
  }
}

bool PlayableDirector::NotifyMarkers(double from, double to, bool includeFrom) {
  if (!asset_) return true;
  struct Due {
    const Marker* marker;
    TrackAsset* track;  // null: a marker of the timeline itself
    std::size_t order;
  };
  std::vector<Due> due;
  auto consider = [&](const std::shared_ptr<Marker>& marker, TrackAsset* track) {
    if (!marker || marker->Notification() == nullptr) return;
    const double t = marker->time;
    // A step from 1.0 to 1.5 sends a marker at 1.5 and the next step does not; one at 1.0 is sent
    // only with includeFrom.
    const bool inStep = (includeFrom ? t >= from : t > from) && t <= to;
    if (inStep) due.push_back(Due{marker.get(), track, due.size()});
  };
  for (const auto& marker : asset_->markers) consider(marker, nullptr);
  std::vector<TrackAsset*> tracks;
  CollectUnmutedTracks(asset_->tracks, tracks);
  for (TrackAsset* track : tracks) {
    for (const auto& marker : track->markers) consider(marker, track);
  }
  if (due.empty()) return true;
  // Stable, so at equal times the timeline's own markers come first, then those of tracks in asset
  // order.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });

  const std::uint64_t version = playbackVersion_;
  for (const Due& entry : due) {
    if (entry.marker->emitOnce && !emittedOnce_.insert(entry.marker).second) continue;
    Object* context = entry.track ? GetGenericBinding(entry.track) : nullptr;
    // A binding that is neither a GameObject nor a Component leaves the director's object as the
    // target.
    GameObject* target = &GetGameObject();
    if (auto* object = dynamic_cast<GameObject*>(context)) {
      target = object;
    } else if (auto* component = dynamic_cast<Component*>(context)) {
      target = &component->GetGameObject();
    }
    const Playable origin = entry.track && playback_ ? playback_->MixerOf(entry.track) : Playable::Null();
    const INotification& notification = *entry.marker->Notification();
    for (INotificationReceiver* receiver : target->GetComponents<INotificationReceiver>()) {
      const auto* component = dynamic_cast<const Component*>(receiver);
      if (component != nullptr && !component->IsActiveAndEnabled()) continue;
      Guarded([&] { receiver->OnNotify(origin, notification, context); });
      // The state alone would miss a receiver that stops and plays again; the version catches it.
      // The markers left in the step are dropped.
      if (version != playbackVersion_ || state_ != PlayState::Playing) return false;
    }
  }
  return true;
}

PlayableDirector::Playback& PlayableDirector::EnsureGraph() {
  if (!playback_) {
    auto fresh = std::make_unique<Playback>(this);
    Playback* building = fresh.get();
    // Stored before Build runs, so track code that asks the director for its graph gets this one
    // instead of starting another.
    playback_ = std::move(fresh);
    building->Build(*asset_, GetGameObject());
  }
  return *playback_;
}

void PlayableDirector::EvaluateGraph(double delta, EvaluationType type) {
  Playback& playback = EnsureGraph();
  FrameData frame;
  frame.frameId = playback.graph.EvaluationCount();
  frame.deltaTime = type == EvaluationType::Evaluate ? 0 : delta;
  frame.evaluationType = type;
  playback.graph.CountEvaluation();
  // Counts nested runs: a callback may call Evaluate, and only the outermost return may free
  // graphs.
  ++evaluating_;
  playback.Evaluate(time_, Duration(), frame, *this);
  if (--evaluating_ == 0) retired_.clear();
}

void PlayableDirector::PauseGraph() {
  if (!playback_) return;
  FrameData frame;
  frame.frameId = playback_->graph.EvaluationCount();
  ++evaluating_;
  // A callback may empty playback_, but the object then sits in retired_, so this reference holds.
  Playback& playback = *playback_;
  playback.PauseAll(frame);
  if (--evaluating_ == 0) retired_.clear();
}

void PlayableDirector::ReleaseGraph() {
  if (!playback_) return;
  // Taken out first, so a pause callback that stops again finds no graph and nothing is released
  // twice.
  std::unique_ptr<Playback> leaving = std::move(playback_);
  FrameData frame;
  frame.frameId = leaving->graph.EvaluationCount();
  ++evaluating_;
  // Must come before Invalidate, after which GetBehaviour gives null and no pause callback would
  // run.
  leaving->PauseAll(frame);
  leaving->graph.Invalidate();
  retired_.push_back(std::move(leaving));
  if (--evaluating_ == 0) retired_.clear();
}

void PlayableDirector::OnDisable() {
  if (state_ != PlayState::Stopped) StopAndReport();
}

void PlayableDirector::OnDestroy() { ReleaseGraph(); }

}  // namespace platform

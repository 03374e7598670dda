/*
 * Lets a timeline test build an asset, play it through a director and compare the callbacks that
 * follow as a list of strings. Track and Clip fill the asset, MakeDirector puts a director for it
 * into the scene, Frames steps the loop, and Take hands over the lines written since the last
 * call. The recording types share one log by raw pointer, so the position of a line shows its
 * order across clips, mixers and receivers.
 */
#pragma once
// A stepped loop with a scene manager, frames of 1/8 s (exact in binary), and
// content that writes what the graph and the markers do into one log.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/timeline/marker.h"
#include "platform/timeline/playable_director.h"
#include "platform/timeline/timeline_asset.h"

namespace platform::testing {

using TimelineLog = std::vector<std::string>;

// Writes "<tag>.play@<local time>/<delta>", "<tag>.pause", "<tag>.frame@<local time>"
// and, for ProcessFrame, the bound object's name when there is one.
class RecordingBehaviour : public PlayableBehaviour {
 public:
  RecordingBehaviour(TimelineLog* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnPlayableCreate(Playable) override { log_->push_back(tag_ + ".create"); }
  void OnBehaviourPlay(Playable playable, const FrameData& info) override {
    // fmt writes a double in its shortest form, so expected lines read 0.125 but plain 0 and 1 for
    // whole numbers.
    log_->push_back(fmt::format("{}.play@{}/{}", tag_, playable.GetTime(), info.deltaTime));
  }
  void OnBehaviourPause(Playable, const FrameData&) override { log_->push_back(tag_ + ".pause"); }
  void ProcessFrame(Playable playable, const FrameData&, Object* bound) override {
    std::string line = fmt::format("{}.frame@{}", tag_, playable.GetTime());
    if (auto* object = dynamic_cast<GameObject*>(bound)) line += ":" + object->Name();
    log_->push_back(line);
    // The hook runs after the line is logged, so a hook that throws or stops the director still
    // leaves its frame in the log.
    if (onFrame) onFrame(playable);
  }
  std::function<void(Playable)> onFrame;

 private:
  TimelineLog* log_;
  std::string tag_;
};

class RecordingClip : public PlayableAsset {
 public:
  RecordingClip(TimelineLog* log, std::string tag) : behaviour(log, std::move(tag)) {}
  Playable CreatePlayable(PlayableGraph& graph, GameObject&) override {
    // Each graph gets its own copy, so an onFrame hook has to be set on the clip's template before
    // the graph is built; a later change reaches only the next graph.
    return ScriptPlayable<RecordingBehaviour>::Create(graph, behaviour);
  }
  RecordingBehaviour behaviour;  // the template each playable copies
};

// A track whose mixer records too, as "<name>-mixer".
class RecordingTrack : public TrackAsset {
 public:
  RecordingTrack(TimelineLog* log, std::string trackName) : TrackAsset(std::move(trackName)), log_(log) {}
  Playable CreateTrackMixer(PlayableGraph& graph, GameObject&, int inputCount) override {
    // Logged before the playable is made, so the mixer line comes ahead of the create line of its
    // behaviour.
    log_->push_back(name + ".mixer(" + std::to_string(inputCount) + ")");
    return ScriptPlayable<RecordingBehaviour>::Create(graph, RecordingBehaviour(log_, name + "-mixer"), inputCount);
  }
  RecordingClip& Clip(const std::string& tag, double start, double duration) {
    auto clip = std::make_shared<RecordingClip>(log_, tag);
    RecordingClip& made = *clip;
    AddClip(tag, start, duration, clip);
    return made;
  }

 private:
  TimelineLog* log_;
};

// Writes "<tag>:<notification id>@<director time>" for each notification.
class RecordingReceiver : public Cloneable<RecordingReceiver>, public INotificationReceiver {
 public:
  RecordingReceiver(TimelineLog* log, std::string tag, const PlayableDirector** director)
      : log_(log), tag_(std::move(tag)), director_(director) {}
  void OnNotify(Playable, const INotification& notification, Object*) override {
    // The outer pointer is followed at notification time, so the receiver reads whichever director
    // the fixture holds then; -1 marks that there is none.
    const double at = *director_ ? (*director_)->Time() : -1;
    log_->push_back(fmt::format("{}:{}@{}", tag_, notification.NotificationId(), at));
    if (onNotify) onNotify(notification);
  }
  std::function<void(const INotification&)> onNotify;

 private:
  TimelineLog* log_;
  std::string tag_;
  const PlayableDirector** director_;
};

struct TimelineFixture {
  TimelineFixture() {
    // The console is shared by the whole process, so errors left by an earlier test would
    // otherwise be counted in this one.
    LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
  }
  TimelineLog log;  // outlives the manager: teardown callbacks still write to it
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  // Members are built in declaration order and destroyed in reverse. The loop takes the clock and
  // the scene manager takes the loop, so these three must keep their order.
  FrameLoop loop{clock};
  SceneManager scenes{loop};
  std::shared_ptr<TimelineAsset> asset = std::make_shared<TimelineAsset>(TimelineAsset{"cut", 1.0});
  // The director made last. Receivers hold the address of this pointer, not its value.
  const PlayableDirector* current = nullptr;

  RecordingTrack& Track(const std::string& name) {
    return asset->AddTrack(std::make_shared<RecordingTrack>(&log, name));
  }
  static std::shared_ptr<NotificationMarker> MarkerAt(double time, const std::string& id) {
    return std::make_shared<NotificationMarker>(time, id);
  }
  // A director on a new object, not playing on awake.
  PlayableDirector& MakeDirector(const std::string& name = "director") {
    GameObject& object = GameObject::Create(name);
    // Kept inactive until play-on-awake is off, since activation could otherwise start playback
    // before the test calls Play.
    object.SetActive(false);
    auto& director = object.AddComponent<PlayableDirector>(asset);
    director.SetPlayOnAwake(false);
    object.SetActive(true);
    current = &director;
    return director;
  }
  RecordingReceiver& Receiver(GameObject& object, const std::string& tag) {
    return object.AddComponent<RecordingReceiver>(&log, tag, &current);
  }
  void Frames(int count, double dt = 0.125) {
    for (int i = 0; i < count; ++i) loop.Step(dt);
  }
  // The log so far, emptied.
  TimelineLog Take() {
    TimelineLog taken;
    taken.swap(log);
    return taken;
  }
};

}  // namespace platform::testing

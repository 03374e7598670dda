#pragma once
// A stepped loop with a scene manager and one director over a fresh
// timeline asset, for the timeline helpers and custom tracks.

#include <memory>
#include <string>

#include "platform/core/log_console.h"
#include "platform/loop/clock.h"
#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"
#include "platform/timeline/playable_director.h"
#include "platform/timeline/timeline_asset.h"

namespace corbelin::testing {

struct TimelineTestFixture {
  TimelineTestFixture() {
    platform::LogConsole::Instance().Clear();
    loop.SetFixedDeltaTime(0);
  }
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::FrameLoop loop{clock};
  platform::SceneManager scenes{loop};
  std::shared_ptr<platform::TimelineAsset> asset =
      std::make_shared<platform::TimelineAsset>(platform::TimelineAsset{"timeline", 10.0});

  // A director on a new object, not playing on awake.
  platform::PlayableDirector& MakeDirector(const std::string& name = "director") {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.SetActive(false);
    auto& director = object.AddComponent<platform::PlayableDirector>(asset);
    director.SetPlayOnAwake(false);
    object.SetActive(true);
    return director;
  }
  template <class Track>
  Track& AddTrack(const std::string& name) {
    return asset->AddTrack(std::make_shared<Track>(name));
  }
  // Adds a clip of a new asset of type Clip and returns the asset.
  template <class Clip>
  static Clip& AddClip(platform::TrackAsset& track, const std::string& name, double start, double duration) {
    auto clip = std::make_shared<Clip>();
    Clip& made = *clip;
    track.AddClip(name, start, duration, std::move(clip));
    return made;
  }
  void Frames(int count, double dt = 0.125) {
    for (int i = 0; i < count; ++i) loop.Step(dt);
  }
  static std::vector<platform::LogEntry> Log() { return platform::LogConsole::Instance().Entries(); }
  static std::size_t Unhandled() { return platform::LogConsole::Instance().Unhandled().size(); }
};

}  // namespace corbelin::testing

#pragma once
// The whole headless engine in one object, built in dependency order and torn
// down in reverse: frame loop, scenes, physics, assets, audio and tweens. The app owns
// one; tests make one per test.

#include <memory>

#include "platform/assets/asset_system.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_playback.h"
#include "platform/loop/frame_loop.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_manager.h"
#include "platform/tweens/tween_manager.h"

namespace platform {

class Engine {
 public:
  explicit Engine(std::shared_ptr<Clock> clock = nullptr, std::string firstScene = "Boot")
      : loop(std::move(clock)),
        scenes(loop, std::move(firstScene)),
        physics(loop),
        assets(loop, scenes),
        audio(loop),
        playback(audio),
        tweens(loop) {}

  FrameLoop loop;
  SceneManager scenes;
  // After the scenes: each fixed step runs the components' FixedUpdate first.
  PhysicsWorld physics;
  AssetSystem assets;
  AudioDevice audio;
  AudioPlayback playback;
  TweenManager tweens;
};

}  // namespace platform

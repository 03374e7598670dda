/*
 * Runs the playback clock of a particle effect. Play rewinds and starts it, Update adds the
 * frame's delta time, then wraps or stops it at the duration, and disabling the component stops
 * it. Awake has to find the frame loop first, because Update does nothing without one.
 */
#include "platform/particles/particle_system.h"

#include <cmath>

#include "platform/loop/frame_loop.h"
#include "platform/scene/scene_manager.h"

namespace platform {

void ParticleEmitter::Awake() {
  if (SceneManager* manager = SceneManager::Current()) loop_ = &manager->Loop();
}

void ParticleEmitter::OnEnable() {
  if (main_.playOnAwake) Play();
}

void ParticleEmitter::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  // Remembers the frame so that Update can skip it; -1 stands for a start outside a frame.
  playFrame_ = loop_ && loop_->InFrame() ? loop_->Time().frameCount : -1;
}

void ParticleEmitter::Stop() {
  playing_ = false;
  time_ = 0;
}

void ParticleEmitter::Update() {
  if (!playing_ || !loop_) return;
  const FrameTime& frame = loop_->Time();
  if (frame.frameCount == playFrame_) return;  // started during this frame
  time_ += frame.deltaTime;
  if (time_ < main_.duration) return;
  // A looping effect with duration 0 takes the Stop branch, as fmod by zero would turn the time
  // into NaN.
  if (main_.loop && main_.duration > 0) {
    // Keeps the overshoot: with a duration of 5, a time of 5.2 goes on at 0.2.
    time_ = std::fmod(time_, main_.duration);
  } else {
    Stop();
  }
}

void ParticleEmitter::OnDisable() { Stop(); }

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    ++clearCount_;
    return;
  }
  for (ParticleSystem* effect : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) ++effect->clearCount_;
}

}  // namespace platform

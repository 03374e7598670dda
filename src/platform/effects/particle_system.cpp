/*
 * Steps emitters without particle objects: a live particle is just its birth age in births_, so
 * emitting, counting and expiring all work on one queue. Play, Stop and Clear hand a member
 * function to ForEachEmitter, which runs it on this emitter alone or on those found from its
 * object.
 */
#include "platform/effects/particle_system.h"

#include <algorithm>

#include "platform/loop/frame_loop.h"
#include "platform/scene/game_object.h"

namespace platform {

void ParticleSystem::ForEachEmitter(bool withChildren, void (ParticleSystem::*action)()) {
  if (!withChildren) {
    (this->*action)();
    return;
  }
  for (ParticleSystem* emitter : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) (emitter->*action)();
}

void ParticleSystem::Play(bool withChildren) { ForEachEmitter(withChildren, &ParticleSystem::PlaySelf); }
void ParticleSystem::Stop(bool withChildren) { ForEachEmitter(withChildren, &ParticleSystem::StopSelf); }
void ParticleSystem::Clear(bool withChildren) { ForEachEmitter(withChildren, &ParticleSystem::ClearSelf); }

void ParticleSystem::PlaySelf() {
  isPlaying_ = true;
  time_ = 0.0F;
  emitDebt_ = 0.0F;
}

void ParticleSystem::StopSelf() { isPlaying_ = false; }

void ParticleSystem::ClearSelf() {
  births_.clear();
  emitDebt_ = 0.0F;
}

bool ParticleSystem::IsEmitting() const { return isPlaying_ && emissionEnabled_ && (loop || time_ < duration); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Update() {
  const FrameLoop* frameLoop = FrameLoop::Current();
  const auto dt = frameLoop ? static_cast<float>(frameLoop->Time().deltaTime) : 0.0F;
  // Advances even when not playing, so particles left after Stop still grow old and expire.
  age_ += dt;
  if (isPlaying_) {
    const bool emitting = IsEmitting();
    time_ += dt;
    if (emitting) {
      // At 10 a second and a dt of 0.25 the debt is 2.5: two births, with 0.5 carried over.
      emitDebt_ += rateOverTime * dt;
      while (emitDebt_ >= 1.0F && ParticleCount() < maxParticles) {
        births_.push_back(age_);
        emitDebt_ -= 1.0F;
      }
      // Matters when the particle cap ended the loop: without it the backlog would burst out once
      // room appears.
      emitDebt_ = std::min(emitDebt_, 1.0F);
    }
  }
  while (!births_.empty() && age_ - births_.front() >= startLifetime) births_.pop_front();
  if (isPlaying_ && !loop && time_ >= duration && births_.empty()) isPlaying_ = false;
}

}  // namespace platform

/*
 * Keeps a list of named states and moves the playing ones along with the frame clock. Play and
 * Stop only set flags and times; Update does the advancing and decides what happens at a state's
 * end.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/frame_loop.h"

namespace platform {

// Replacing a state resets its time, speed, wrap mode and playing flag to the defaults. The
// returned reference points into the vector, so a later AddClip that makes it grow invalidates it.
AnimationState& Animation::AddClip(std::string name, float length) {
  if (AnimationState* existing = GetState(name)) {
    *existing = AnimationState{std::move(name), length};
    return *existing;
  }
  states_.push_back(AnimationState{std::move(name), length});
  return states_.back();
}

AnimationState* Animation::GetState(const std::string& name) {
  for (AnimationState& state : states_) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

bool Animation::IsPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const AnimationState& s) { return s.playing && s.name == name; });
}

// An unknown name returns before anything is touched, so the other states play on. The target's
// own time is kept: playing a state that is already running does not restart it.
bool Animation::Play(const std::string& name, PlayMode mode) {
  AnimationState* target = GetState(name);
  if (target == nullptr) return false;
  // Headless there is one layer, so both modes stop the others.
  (void)mode;
  for (AnimationState& state : states_) {
    if (&state == target || !state.playing) continue;
    state.playing = false;
    state.time = 0;
  }
  target->playing = true;
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
  // A failed Play leaves the last fade length unchanged.
  if (!Play(name, mode)) return false;
  lastFadeLength_ = fadeLength;
  return true;
}

void Animation::Stop() {
  for (AnimationState& state : states_) {
    state.playing = false;
    state.time = 0;
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* state = GetState(name)) {
    state->playing = false;
    state->time = 0;
  }
}

void Animation::Update() {
  const FrameLoop* loop = FrameLoop::Current();
  if (loop == nullptr) return;
  const auto delta = static_cast<float>(loop->Time().deltaTime);
  for (AnimationState& state : states_) {
    if (!state.playing) continue;
    state.time += delta * state.speed;
    if (state.time < state.length) continue;
    switch (state.wrapMode) {
      case WrapMode::Loop:
      case WrapMode::PingPong:
        // Keeps the overshoot: with length 2, a time of 2.25 becomes 0.25. The length test avoids
        // fmod by zero, which gives NaN.
        state.time = state.length > 0 ? std::fmod(state.time, state.length) : 0;
        break;
      case WrapMode::ClampForever:
        // The state still counts as playing, so later updates add the frame time again and clamp
        // it back here.
        state.time = state.length;
        break;
      case WrapMode::Default:
      case WrapMode::Once:
        state.playing = false;
        state.time = 0;
        break;
    }
  }
}

}  // namespace platform

/*
 * Plays one named state at a time and keeps the time spent in it. Triggers wait in a list until
 * Update matches them to a state, and Play is the one place where the current state changes,
 * whether code, a trigger, enabling or a finished state asks for it.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/frame_loop.h"

namespace platform {

void Animator::AddState(std::string name, float length, bool loop, std::string next) {
  AnimatorStateInfo info{std::move(name), length, loop, std::move(next)};
  for (AnimatorStateInfo& state : states_) {
    if (state.name == info.name) {
      // Replacing in place keeps the order, and so which state OnEnable starts first.
      state = std::move(info);
      return;
    }
  }
  states_.push_back(std::move(info));
}

void Animator::AddTriggerTransition(std::string trigger, std::string state) {
  // A trigger leads to one state; adding it again overwrites the earlier target.
  triggerToState_[StringToHash(trigger)] = std::move(state);
}

const AnimatorStateInfo* Animator::FindState(std::string_view name) const {
  for (const AnimatorStateInfo& state : states_) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

void Animator::Play(std::string_view stateName) {
  currentState_ = stateName;
  time_ = 0.0F;
  ++playCount_;
}

float Animator::CurrentStateLength() const {
  const AnimatorStateInfo* state = FindState(currentState_);
  return state ? state->length : 0.0F;
}

float Animator::NormalizedTime() const {
  const float length = CurrentStateLength();
  return length > 0.0F ? time_ / length : 0.0F;
}

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a: the same id for the same name on every run.
  std::uint32_t hash = 2166136261U;
  for (const char c : name) {
    // The cast gives bytes above 127 the same value whether or not char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return static_cast<int>(hash);
}

void Animator::SetTrigger(int id) {
  // Each id is listed once, so a single erase in Update uses the trigger up.
  if (!IsTriggerSet(id)) setTriggers_.push_back(id);
}

void Animator::ResetTrigger(int id) { std::erase(setTriggers_, id); }

bool Animator::IsTriggerSet(int id) const {
  return std::find(setTriggers_.begin(), setTriggers_.end(), id) != setTriggers_.end();
}

bool Animator::GetBool(int id) const {
  const auto it = bools_.find(id);
  return it != bools_.end() && it->second;
}

void Animator::OnEnable() {
  // An animator enabled again keeps the state it had, because its name is no longer empty.
  if (currentState_.empty() && !states_.empty()) Play(states_.front().name);
}

void Animator::Update() {
  for (auto it = setTriggers_.begin(); it != setTriggers_.end(); ++it) {
    const auto transition = triggerToState_.find(*it);
    if (transition == triggerToState_.end()) continue;
    const std::string state = transition->second;
    setTriggers_.erase(it);
    Play(state);
    // One transition per update; further triggers wait for the next. Stopping here is also
    // required because erase has invalidated `it`.
    break;
  }
  const FrameLoop* loop = FrameLoop::Current();
  if (!loop) return;
  time_ += static_cast<float>(loop->Time().deltaTime);
  const AnimatorStateInfo* state = FindState(currentState_);
  if (!state || time_ < state->length) return;
  if (state->loop) {
    // With length 1, a time of 1.25 wraps to 0.25. The branch below drops such overshoot, since
    // Play starts the next state at 0.
    time_ = state->length > 0.0F ? std::fmod(time_, state->length) : 0.0F;
  } else if (!state->next.empty()) {
    const std::string next = state->next;
    Play(next);
  } else {
    time_ = state->length;
  }
}

}  // namespace platform

#pragma once
// An animator stand-in. The clips are content, so nothing is sampled: the
// animator knows its states by name with their lengths, which one plays
// and how far into it, its trigger and bool parameters, and which trigger
// leads to which state. Code plays states by name or sets parameters, as
// it does on a device.
//
// Each Update (scaled frame time) first lets a set trigger that leads to a
// state play that state from its start (the trigger is used up; one with
// no transition stays set), then moves the playing state's time on. A
// looping state wraps; a state that does not loop, at its end, plays its
// `next` state, or stays at its end when it has none. A state played by
// name that the animator does not know plays with length 0.
//
// Parameters are named by the hash of their name (StringToHash), or by the
// name itself. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

struct AnimatorStateInfo {
  std::string name;
  float length = 1.0F;  // seconds
  bool loop = true;
  std::string next;  // played when a state that does not loop ends
};

class Animator : public Cloneable<Animator> {
 public:
  // [SECTION] Content
  // Adds a state, or replaces the one of that name. The first state added
  // is the one that plays when the animator is enabled and none plays.
  void AddState(std::string name, float length, bool loop = true, std::string next = {});
  // Setting `trigger` plays `state`, from whatever plays.
  void AddTriggerTransition(std::string trigger, std::string state);
  const std::vector<AnimatorStateInfo>& States() const { return states_; }
  // The state of that name, or null.
  const AnimatorStateInfo* FindState(std::string_view name) const;

  // [SECTION] Playing
  // Starts the state `stateName` from its beginning.
  void Play(std::string_view stateName);
  // The state last played; empty before the first Play.
  const std::string& CurrentStateName() const { return currentState_; }
  int PlayCount() const { return playCount_; }
  // The playing state's length (0 when it is not known) and the seconds
  // spent in it, and the second as a fraction of the first (0 for length 0).
  float CurrentStateLength() const;
  float CurrentStateTime() const { return time_; }
  float NormalizedTime() const;

  // [SECTION] Parameters
  static int StringToHash(std::string_view name);
  void SetTrigger(int id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  bool IsTriggerSet(int id) const;
  bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
  void SetBool(int id, bool value) { bools_[id] = value; }
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  // False for a bool never set.
  bool GetBool(int id) const;
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<AnimatorStateInfo> states_;
  std::map<int, std::string> triggerToState_;
  std::vector<int> setTriggers_;  // in the order they were set
  std::map<int, bool> bools_;
  std::string currentState_;
  float time_ = 0.0F;
  int playCount_ = 0;
};

}  // namespace platform

#pragma once
// The legacy animation component: named animation states that play by name.
// Nothing is sampled headless; each playing state keeps its time, moved on in
// the Update phase by the scaled frame time times its speed, and a state that
// reaches its length stops (Default, Once), wraps (Loop, PingPong) or stays
// at its end, still playing (ClampForever).

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// How Play and CrossFade treat the other states of the component.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

struct AnimationState {
  std::string name;
  float length = 1;  // seconds
  float time = 0;    // seconds into the state
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;
  bool playing = false;
};

class Animation : public Cloneable<Animation> {
 public:
  // Adds a state (an animation clip) at the end; a name already there is replaced.
  AnimationState& AddClip(std::string name, float length);
  // The states in the order they were added.
  std::vector<AnimationState>& States() { return states_; }
  const std::vector<AnimationState>& States() const { return states_; }
  // The state of that name, or null.
  AnimationState* GetState(const std::string& name);

  bool IsPlaying() const;
  bool IsPlaying(const std::string& name) const;

  // Starts the named state (from its current time); with StopAll every
  // other state stops (their times back to 0). False when there is no such state.
  bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
  // The same as Play headless, with the fade length kept for inspection.
  bool CrossFade(const std::string& name, float fadeLength = 0.3F, PlayMode mode = PlayMode::StopSameLayer);
  float LastFadeLength() const { return lastFadeLength_; }
  // Stops every state (times back to 0).
  void Stop();
  void Stop(const std::string& name);

 protected:
  void Update() override;

 private:
  std::vector<AnimationState> states_;
  float lastFadeLength_ = 0;
};

}  // namespace platform

#pragma once
// An animator stand-in: it plays animation states by name and remembers the
// one playing, which is all code asks of it; the clips are content.

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

class Animator : public Cloneable<Animator> {
 public:
  // Starts the state `stateName` from its beginning.
  void Play(std::string_view stateName) {
    currentState_ = stateName;
    ++playCount_;
  }
  // The state last played; empty before the first Play.
  const std::string& CurrentStateName() const { return currentState_; }
  int PlayCount() const { return playCount_; }

 private:
  std::string currentState_;
  int playCount_ = 0;
};

}  // namespace platform

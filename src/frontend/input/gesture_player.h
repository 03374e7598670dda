#pragma once
// Pointer gestures that span frames, played into a PointerInput one frame at
// a time: the terminal's taps and drags, and tests that drive the game as a
// finger would. Call BeforeFrame before each frame is stepped.
//
//   Tap:   pressed in one frame, released in the next.
//   Drag:  pressed at `from` in one frame; over the next `moveSeconds` the
//          pointer moves along the line to `to` (reaching it in the last of
//          those frames); it stays there `holdSeconds`; then it is released.
// A new gesture replaces one still playing, which is released first.

#include <glm/vec2.hpp>

#include "frontend/input/pointer_input.h"

namespace frontend {

class GesturePlayer {
 public:
  explicit GesturePlayer(PointerInput& pointer) : pointer_(pointer) {}

  void Tap(const glm::vec2& point);
  void Drag(const glm::vec2& from, const glm::vec2& to, double moveSeconds, double holdSeconds);
  // Releases the pointer now if a gesture holds it.
  void Cancel();

  bool Busy() const { return phase_ != Phase::Idle; }
  // Feeds what the pointer does in the coming frame of `dt` seconds.
  void BeforeFrame(double dt);

 private:
  enum class Phase { Idle, Press, Move, Hold, Release };

  PointerInput& pointer_;
  Phase phase_ = Phase::Idle;
  glm::vec2 from_{0.0F, 0.0F};
  glm::vec2 to_{0.0F, 0.0F};
  double moveSeconds_ = 0.0;
  double holdSeconds_ = 0.0;
  double elapsed_ = 0.0;
};

}  // namespace frontend

#pragma once
// Pointer gestures that span frames, played into a PointerInput one frame at
// a time: the terminal's taps and drags, and tests that drive the game as a
// finger would. Call BeforeFrame before each frame is stepped.
//
//   Tap:   pressed in one frame, released in the next.
//   Drag:  pressed at `from` in one frame; over the next `moveSeconds` the
//          pointer moves along the line to `to` (reaching it in the last of
//          those frames); it stays there `holdSeconds`; then it is released.
//   Trace: pressed at the first point; over `moveSeconds` the pointer moves
//          along the line through every point at an even speed, reaching
//          the last in the last of those frames; then it is released.
// A new gesture replaces one still playing, which is released first.

#include <vector>

#include <glm/vec2.hpp>

#include "frontend/input/pointer_input.h"

namespace frontend {

class GesturePlayer {
 public:
  explicit GesturePlayer(PointerInput& pointer) : pointer_(pointer) {}

  void Tap(const glm::vec2& point);
  void Drag(const glm::vec2& from, const glm::vec2& to, double moveSeconds, double holdSeconds);
  // Nothing happens for no points.
  void Trace(std::vector<glm::vec2> points, double moveSeconds);
  // Releases the pointer now if a gesture holds it.
  void Cancel();

  bool Busy() const { return phase_ != Phase::Idle; }
  // Feeds what the pointer does in the coming frame of `dt` seconds.
  void BeforeFrame(double dt);

 private:
  enum class Phase { Idle, Press, Move, Hold, Release };

  // The point `fraction` of the way along the path.
  glm::vec2 AlongPath(double fraction) const;

  PointerInput& pointer_;
  Phase phase_ = Phase::Idle;
  std::vector<glm::vec2> path_;  // from the press to the release
  double pathLength_ = 0.0;
  double moveSeconds_ = 0.0;
  double holdSeconds_ = 0.0;
  double elapsed_ = 0.0;
};

}  // namespace frontend

/*
 * Plays a gesture as a small state machine that BeforeFrame advances by one phase step per call.
 * Tap and Drag both reduce to Trace, which stores the path and arms the Press phase; the pointer
 * is not touched until the next BeforeFrame.
 */
#include "frontend/input/gesture_player.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace frontend {

void GesturePlayer::Tap(const glm::vec2& point) { Drag(point, point, 0.0, 0.0); }

// The hold is set after Trace, because Trace resets it to 0.
void GesturePlayer::Drag(const glm::vec2& from, const glm::vec2& to, double moveSeconds, double holdSeconds) {
  Trace({from, to}, moveSeconds);
  holdSeconds_ = std::max(0.0, holdSeconds);
}

void GesturePlayer::Trace(std::vector<glm::vec2> points, double moveSeconds) {
  Cancel();
  if (points.empty()) return;
  path_ = std::move(points);
  pathLength_ = 0.0;
  for (std::size_t i = 1; i < path_.size(); ++i) pathLength_ += glm::distance(path_[i - 1], path_[i]);
  moveSeconds_ = std::max(0.0, moveSeconds);
  holdSeconds_ = 0.0;
  elapsed_ = 0.0;
  phase_ = Phase::Press;
}

void GesturePlayer::Cancel() {
  // In Press the pointer has not gone down yet, so there is nothing to lift.
  if (phase_ != Phase::Idle && phase_ != Phase::Press) pointer_.Up();
  phase_ = Phase::Idle;
}

// Walks the segments by length. With segments of 30 and 10, a fraction of 0.9 gives 36: past the
// first, then 6/10 along the second. Zero-length steps are skipped to avoid dividing by 0.
glm::vec2 GesturePlayer::AlongPath(double fraction) const {
  double left = std::clamp(fraction, 0.0, 1.0) * pathLength_;
  for (std::size_t i = 1; i < path_.size(); ++i) {
    const double step = glm::distance(path_[i - 1], path_[i]);
    if (left <= step && step > 0.0) return path_[i - 1] + (path_[i] - path_[i - 1]) * static_cast<float>(left / step);
    left -= step;
  }
  return path_.back();
}

void GesturePlayer::BeforeFrame(double dt) {
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::Press: {
      pointer_.Down(path_.front());
      // A tap has neither length nor time, so it skips Move and is released on the next frame.
      const bool stays = pathLength_ <= 0.0 && moveSeconds_ <= 0.0;
      phase_ = stays ? (holdSeconds_ > 0.0 ? Phase::Hold : Phase::Release) : Phase::Move;
      return;
    }
    case Phase::Move: {
      // The press frame adds no time. A 0.5 second move at dt 0.25 is halfway after one Move frame
      // and at the end after two.
      elapsed_ += dt;
      const double t = moveSeconds_ <= 0.0 ? 1.0 : std::min(1.0, elapsed_ / moveSeconds_);
      pointer_.Move(AlongPath(t));
      if (t >= 1.0) {
        phase_ = holdSeconds_ > 0.0 ? Phase::Hold : Phase::Release;
        elapsed_ = 0.0;
      }
      return;
    }
    case Phase::Hold:
      elapsed_ += dt;
      if (elapsed_ >= holdSeconds_) phase_ = Phase::Release;
      return;
    case Phase::Release:
      pointer_.Up(path_.back());
      phase_ = Phase::Idle;
      return;
  }
}

}  // namespace frontend

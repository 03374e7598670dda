#include "frontend/input/gesture_player.h"

#include <algorithm>

namespace frontend {

void GesturePlayer::Tap(const glm::vec2& point) { Drag(point, point, 0.0, 0.0); }

void GesturePlayer::Drag(const glm::vec2& from, const glm::vec2& to, double moveSeconds, double holdSeconds) {
  Cancel();
  from_ = from;
  to_ = to;
  moveSeconds_ = std::max(0.0, moveSeconds);
  holdSeconds_ = std::max(0.0, holdSeconds);
  elapsed_ = 0.0;
  phase_ = Phase::Press;
}

void GesturePlayer::Cancel() {
  if (phase_ != Phase::Idle && phase_ != Phase::Press) pointer_.Up();
  phase_ = Phase::Idle;
}

void GesturePlayer::BeforeFrame(double dt) {
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::Press:
      pointer_.Down(from_);
      phase_ = from_ == to_ && moveSeconds_ <= 0.0 ? (holdSeconds_ > 0.0 ? Phase::Hold : Phase::Release) : Phase::Move;
      return;
    case Phase::Move: {
      elapsed_ += dt;
      const double t = moveSeconds_ <= 0.0 ? 1.0 : std::min(1.0, elapsed_ / moveSeconds_);
      pointer_.Move(from_ + (to_ - from_) * static_cast<float>(t));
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
      pointer_.Up(to_);
      phase_ = Phase::Idle;
      return;
  }
}

}  // namespace frontend

#pragma once
// The tween manager: plays every tween of one frame loop in its Tweens phase,
// in the order the tweens were made. One manager per loop, made by the app
// (or a test) after its loop and destroyed before it; the first one alive is
// Current() and the tween functions use it. Destroying the manager ends its
// tweens without running their callbacks; coroutines still awaiting the end
// of one (AwaitEnd) are destroyed without resuming, their tasks cancelled.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/frame_loop.h"
#include "platform/tweens/tween.h"

namespace platform {

class TweenManager {
 public:
  explicit TweenManager(FrameLoop& loop);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The first manager alive, or null.
  static TweenManager* Current();
  // Current(), or std::logic_error when there is none.
  static TweenManager& Require();

  FrameLoop& Loop() const { return loop_; }

  // A tweener of `duration` seconds: `startup` runs when it starts (read the
  // start value there), `apply` at each step with the eased progress.
  Tween Create(double duration, std::function<void()> startup, std::function<void(float)> apply,
               const Object* target = nullptr);
  // An empty sequence.
  Sequence CreateSequence();

  // Kills the playing tweens and sequences whose target is `target`; returns
  // how many. With `complete` each first jumps to its end and completes.
  int KillTweensOf(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  // Tweens and sequences playing on their own (not nested), paused included.
  int ActiveCount() const;

 private:
  friend struct detail::TweenCore;
  friend class Sequence;
  std::shared_ptr<detail::TweenCore> NewCore();
  void Update();
  void Sweep();

  FrameLoop& loop_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // creation order
  FrameRegistration registration_;
  bool updating_ = false;
};

}  // namespace platform

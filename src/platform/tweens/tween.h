#pragma once
// Tween handles. A tween changes a value over time on the frame loop's
// Tweens phase (see tween_manager.h); a sequence plays tweens, intervals and
// callbacks on one time line.
//
// Play: after its delay the tween starts (OnStart; a tweener reads its start
// value now, not when it was made), then moves on by the frame's scaled delta
// time, or by the unscaled one after SetUpdate(true); OnUpdate follows every
// step. A tween made during a frame counts time from the next frame. Once the
// last loop ends it completes: OnComplete, then it is killed: OnKill. A tween
// whose target object was destroyed is killed (OnKill) without touching it.
//
// Handles are cheap, copyable and safe after the tween ended (every call then
// does nothing, queries say "not active"). They do not keep the tween running:
// a tween plays until it ends or is killed, whoever holds handles. Use
// ScopedTween to kill one when a scope ends.

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tweens/ease.h"

namespace platform {

class TweenManager;

// How loops follow each other: Restart jumps back to the start; Yoyo plays
// every second loop backwards.
enum class LoopType { Restart, Yoyo };

namespace detail {

// The state of one tween or sequence; owned by the manager while it plays,
// by its sequence while nested, and shared with handles.
struct TweenCore {
  struct Child {
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    double start = 0;
  };

  // Settings.
  double duration = 0;  // of one loop (tweeners)
  double delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  ObjectId target = 0;  // 0: no target
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // Tweeners: startup reads the start value; apply writes at eased progress.
  std::function<void()> startup;
  std::function<void(float)> apply;
  // Sequences.
  bool isSequence = false;
  std::vector<Child> children;
  double lastInsertTime = 0;

  // State.
  TweenManager* manager = nullptr;
  bool inSequence = false;
  bool paused = false;
  bool killed = false;
  bool completed = false;
  bool startupDone = false;
  bool startFired = false;
  bool childCompleteFired = false;  // nested: OnComplete ran for this pass
  bool rendered = false;            // sequences: items were played
  double delayElapsed = 0;
  double position = 0;  // time played after the delay, loops included
  std::int64_t createdFrame = -1;
  std::unique_ptr<CompletionSource<>> done;

  double LoopDuration() const;
  // +infinity for endless loops.
  double FullDuration() const;
  bool TargetAlive() const { return target == 0 || Object::IsAlive(target); }

  // Moves to `p` (clamped to [0, full]), running startup, OnStart, the writes
  // and OnUpdate. False when the target is gone (nothing was written).
  bool MoveTo(double p);
  // Ends the tween: with `complete`, first jumps to the end and runs
  // OnComplete. Then OnKill; the items of a sequence end with it. Nothing
  // for nested or killed tweens.
  void Kill(bool complete);
  // Runs OnComplete and, unless killed meanwhile, Kill.
  void Finish();
  // The tweens nested in this sequence at any depth, not killed yet.
  void CollectNested(std::vector<std::shared_ptr<TweenCore>>& out) const;

 private:
  void Render(double p, double previous);
  // Plays the items from time line point `from` (-1: before the start) to `local`.
  void RenderChildren(double local, double from);
  // Back to the start values without callbacks (later items first).
  void Rewind();
};

}  // namespace detail

// The settings and controls every handle has; calls return the handle so
// they chain. Setters replace earlier values (callbacks included).
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease) { return Set([&](detail::TweenCore& c) { c.ease = ease; }); }
  // `loops` plays (-1: endless; 0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](detail::TweenCore& c) {
      c.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
      c.loopType = type;
    });
  }
  Self& SetDelay(double seconds) {
    return Set([&](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; });
  }
  // true: real time, running while the game's time scale is 0.
  Self& SetUpdate(bool ignoreTimeScale) {
    return Set([&](detail::TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
  }
  // The object whose tweens KillTweens finds this one among; a tween whose
  // target is destroyed is killed.
  Self& SetTarget(const Object& target) {
    return Set([&](detail::TweenCore& c) { c.target = target.InstanceId(); });
  }
  Self& OnStart(std::function<void()> callback) {
    return Set([&](detail::TweenCore& c) { c.onStart = std::move(callback); });
  }
  Self& OnUpdate(std::function<void()> callback) {
    return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(callback); });
  }
  Self& OnComplete(std::function<void()> callback) {
    return Set([&](detail::TweenCore& c) { c.onComplete = std::move(callback); });
  }
  Self& OnKill(std::function<void()> callback) {
    return Set([&](detail::TweenCore& c) { c.onKill = std::move(callback); });
  }

  // Stops and resumes the clock of a tween (the delay included).
  Self& Pause() { return Set([](detail::TweenCore& c) { c.paused = true; }); }
  Self& Play() { return Set([](detail::TweenCore& c) { c.paused = false; }); }

  // Ends the tween now. With `complete` the value first jumps to its end (the
  // end of the current loop for endless loops) and OnComplete runs, then
  // OnKill. Killing a tween nested in a sequence does nothing: it ends with
  // its sequence (without OnKill).
  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }

  // Made, and not killed yet (a completed tween is killed at once).
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->completed; }
  // Seconds played after the delay, loops included.
  double Elapsed() const { return core_ ? core_->position : 0; }
  // One loop, or every loop (+infinity when endless).
  double Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->LoopDuration();
  }
  // Completes when the tween is killed, completed or not (a nested one when
  // its sequence is), at once for an ended or empty handle. It never fails;
  // when the manager is destroyed first, the awaiting coroutine is destroyed
  // without resuming.
  Task<> AwaitEnd() const;

  bool IsValid() const { return static_cast<bool>(core_); }
  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  template <class F>
  Self& Set(F&& change) {
    if (core_ && !core_->killed) change(*core_);
    return static_cast<Self&>(*this);
  }

  std::shared_ptr<detail::TweenCore> core_;
};

// A handle to a tween or a sequence.
class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
};

// A time line of tweens, intervals and callbacks. Items can be added until
// the sequence starts (its first Tweens phase after the delay); a tween added
// leaves the manager's own list and plays when the time line reaches it
// (its own delay shifts it further). A nested tween's endless loops count as
// one loop. Callbacks run when the time line passes their time going
// forward.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
  operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the start time of the item added last.
  Sequence& Join(const Tween& tween);
  // At `time` seconds from the start.
  Sequence& Insert(double time, const Tween& tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double time, std::function<void()> callback);

 private:
  bool CanAdd(const char* what) const;
  void AddChild(double start, std::shared_ptr<detail::TweenCore> tween, std::function<void()> callback);
};

// Kills its tween (without completing it) when destroyed or reassigned.
class ScopedTween {
 public:
  ScopedTween() = default;
  ScopedTween(Tween tween) : tween_(std::move(tween)) {}  // NOLINT: adopt
  ScopedTween(ScopedTween&& other) noexcept : tween_(std::exchange(other.tween_, Tween())) {}
  ScopedTween& operator=(ScopedTween&& other) noexcept {
    if (this != &other) {
      tween_.Kill();
      tween_ = std::exchange(other.tween_, Tween());
    }
    return *this;
  }
  ScopedTween(const ScopedTween&) = delete;
  ScopedTween& operator=(const ScopedTween&) = delete;
  ~ScopedTween() { tween_.Kill(); }

  Tween& Get() { return tween_; }
  const Tween& Get() const { return tween_; }
  Tween* operator->() { return &tween_; }
  // Gives the tween up without killing it.
  Tween Release() { return std::exchange(tween_, Tween()); }

 private:
  Tween tween_;
};

template <class Self>
Task<> TweenControls<Self>::AwaitEnd() const {
  if (!core_ || core_->killed) {
    CompletionSource<> ready;
    ready.TrySetResult();
    return ready.GetTask();
  }
  if (!core_->done) core_->done = std::make_unique<CompletionSource<>>();
  return core_->done->GetTask();
}

}  // namespace platform

/*
 * Plays tweens and sequences by position: MoveTo runs the one-time start, stores the new position
 * and calls Render, which writes an eased value for a tweener or passes the time on to the items
 * of a sequence. RenderChildren calls MoveTo on those items, so nesting works by recursion. User
 * callbacks run in the middle of this and may kill the tween, which is why killed is tested again
 * after several of them. Finish and Kill end a top-level tween. The Sequence methods fill the item
 * list, which is closed once playing has started.
 */
#include "platform/tweens/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/log_console.h"
#include "platform/tweens/tween_manager.h"

namespace platform {
namespace detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Which loop `p` is in and where inside it; a point on a loop boundary shows
// the end of the loop before it, so the end of the last loop is its end.
void SplitLoops(double p, double loopDuration, int& loop, double& local) {
  if (loopDuration <= 0 || p <= 0) {
    loop = 0;
    local = 0;
    return;
  }
  // With loops of 2 s, p = 2 gives loop 0 at local 2, and p = 5 gives loop 2 at local 1.
  loop = static_cast<int>(std::ceil(p / loopDuration)) - 1;
  if (loop < 0) loop = 0;
  local = std::min(p - loop * loopDuration, loopDuration);
}

void InvokeCallback(const std::function<void()>& callback) {
  if (!callback) return;
  // A callback may replace itself: run a copy.
  const auto copy = callback;
  copy();
}

}  // namespace

double TweenCore::LoopDuration() const {
  if (!isSequence) return duration;
  double end = 0;
  for (const Child& child : children) {
    // Delay and loops count: an item at 1 with delay 0.5 and two loops of 1 s ends at 3.5. A
    // callback has no length but still stretches the sequence to its own start.
    const double length = child.tween ? child.tween->delay + child.tween->FullDuration() : 0;
    end = std::max(end, child.start + length);
  }
  return end;
}

double TweenCore::FullDuration() const {
  // A nested endless tween counts as one loop, or the sequence around it would never end.
  const int count = (inSequence && loops < 0) ? 1 : loops;
  if (count < 0) return LoopDuration() > 0 ? kInfinity : 0;
  return LoopDuration() * count;
}

bool TweenCore::MoveTo(double p) {
  if (!TargetAlive()) return false;
  const double full = FullDuration();
  p = std::clamp(p, 0.0, full);
  // The flags are set before the calls and Rewind leaves them set, so the start value is read and
  // OnStart runs only once, however often a sequence loops.
  if (!startupDone) {
    startupDone = true;
    if (startup) startup();
  }
  if (!startFired) {
    startFired = true;
    InvokeCallback(onStart);
    if (killed || !TargetAlive()) return !killed;
  }
  const double previous = position;
  position = p;
  Render(p, previous);
  InvokeCallback(onUpdate);
  return true;
}

void TweenCore::Render(double p, double previous) {
  const double loopDuration = LoopDuration();
  int loop = 0;
  double local = 0;
  SplitLoops(p, loopDuration, loop, local);
  // Mirrors odd Yoyo loops: in a 2 s loop, 0.5 s into loop 1 is shown as 1.5. Easing comes after
  // this, so the way back retraces the same curve.
  const auto onTimeline = [&](int index, double at) {
    return loopType == LoopType::Yoyo && index % 2 == 1 ? loopDuration - at : at;
  };
  if (!isSequence) {
    if (!apply) return;
    const double at = onTimeline(loop, local);
    // A tweener of zero length goes straight to its end value.
    apply(EaseValue(ease, loopDuration > 0 ? static_cast<float>(at / loopDuration) : 1.0F));
    return;
  }
  int previousLoop = 0;
  double previousLocal = 0;
  SplitLoops(previous, loopDuration, previousLoop, previousLocal);
  // Item starts are at least 0, so -1 lets a callback placed at 0 still count as passed.
  double from = rendered ? onTimeline(previousLoop, previousLocal) : -1;  // -1: nothing played
  rendered = true;
  // With 2 s loops, a step from 1.8 to 2.3 first plays 1.8 to 2. Restart then rewinds the items
  // and plays from -1 to 0.3, while Yoyo plays back from 2 to 1.7.
  if (loop > previousLoop) {
    // Finish the loop that was playing; loops skipped over by a long frame
    // are not played.
    RenderChildren(onTimeline(previousLoop, loopDuration), from);
    if (killed) return;
    if (loopType == LoopType::Restart) {
      // In reverse, so where several items write the same value, the start value of the earliest
      // is written last and stays.
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
      }
      from = -1;
    } else {
      from = onTimeline(previousLoop, loopDuration);
    }
  }
  RenderChildren(onTimeline(loop, local), from);
}

// An item that has not started has no start value to restore. Clearing childCompleteFired lets
// OnComplete run again in the next loop.
void TweenCore::Rewind() {
  if (!startupDone) return;
  position = 0;
  childCompleteFired = false;
  if (isSequence) {
    rendered = false;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (it->tween) it->tween->Rewind();
    }
  } else if (apply && TargetAlive()) {
    apply(EaseValue(ease, 0.0F));
  }
}

void TweenCore::RenderChildren(double local, double from) {
  const bool forward = local >= from;
  const auto visit = [&](Child& child) {
    if (!child.tween) {
      // The range excludes from and includes local, so a callback at 1.0 runs on the step 0.9 to
      // 1.0 and not again on 1.0 to 1.1.
      if (forward && child.start > from && child.start <= local) InvokeCallback(child.callback);
      return;
    }
    TweenCore& tween = *child.tween;
    const double begin = child.start + tween.delay;
    // Leaves items alone until the time line reaches them, so each reads its start value then.
    if (!tween.startupDone && local < begin) return;
    const double full = tween.FullDuration();
    const double at = std::clamp(local - begin, 0.0, full);
    const bool ended = at >= full;
    // An item resting at its start or end is not written again, and its OnUpdate stays quiet.
    if (tween.startupDone && at == tween.position && tween.childCompleteFired == ended) return;
    if (!tween.MoveTo(at)) return;  // its target is gone: skipped
    // Nested tweens do not go through Finish, so their OnComplete runs here, once per forward
    // pass; leaving the end arms it again.
    if (ended && !tween.childCompleteFired) {
      tween.childCompleteFired = true;
      if (forward) InvokeCallback(tween.onComplete);
    } else if (!ended) {
      tween.childCompleteFired = false;
    }
  };
  // Later items draw over earlier ones: forward in order, backward in reverse.
  if (forward) {
    for (std::size_t i = 0; i < children.size() && !killed; ++i) visit(children[i]);
  } else {
    for (std::size_t i = children.size(); i-- > 0 && !killed;) visit(children[i]);
  }
}

void TweenCore::Finish() {
  if (killed) return;
  // Set before the callback, so a Kill(true) made inside OnComplete does not run OnComplete a
  // second time.
  completed = true;
  InvokeCallback(onComplete);
  if (!killed) Kill(false);
}

void TweenCore::Kill(bool complete) {
  if (killed || inSequence) return;
  if (complete && !completed) {
    double end = FullDuration();
    if (std::isinf(end)) {
      const double loopDuration = LoopDuration();
      int loop = 0;
      double local = 0;
      SplitLoops(position, loopDuration, loop, local);
      // An endless tween stops at the end of its current loop: position 3 with 2 s loops gives 4.
      end = (loop + 1) * loopDuration;
    }
    // Plays the rest at once, so a sequence runs its items and callbacks.
    if (position < end || !startupDone) MoveTo(end);
    if (killed) return;
    completed = true;
    InvokeCallback(onComplete);
    if (killed) return;
  }
  // Set before OnKill, so a Kill made from that callback returns at once.
  killed = true;
  InvokeCallback(onKill);
  // The items of a sequence end with it (their own OnKill does not run), so
  // whoever awaits one of them is not left waiting.
  std::vector<std::shared_ptr<TweenCore>> nested;
  // Collected before any item is marked, because CollectNested skips killed ones. The shared
  // pointers keep the items alive while awaiters resume.
  CollectNested(nested);
  for (const auto& item : nested) item->killed = true;
  TweenManager* const owner = manager;  // a resumed awaiter may release this tween
  if (done) done->TrySetResult();
  for (const auto& item : nested) {
    if (item->done) item->done->TrySetResult();
  }
  if (owner && !owner->updating_) owner->Sweep();
}

void TweenCore::CollectNested(std::vector<std::shared_ptr<TweenCore>>& out) const {
  for (const Child& child : children) {
    if (!child.tween || child.tween->killed) continue;
    out.push_back(child.tween);
    child.tween->CollectNested(out);
  }
}

}  // namespace detail

// [SECTION] Sequence building

bool Sequence::CanAdd(const char* what) const {
  // An empty or killed handle is refused silently; the callers rely on this test before they use
  // core_.
  if (!core_ || core_->killed) return false;
  if (core_->startupDone) {
    LogConsole::Instance().Warning(std::string("A sequence that has started takes no more items (") + what + ")");
    return false;
  }
  return true;
}

void Sequence::AddChild(double start, std::shared_ptr<detail::TweenCore> tween,
                        std::function<void()> callback) {
  // A null tween passes as a callback item, so appending an empty handle adds an item that does
  // nothing.
  if (tween) {
    if (tween.get() == core_.get() || tween->inSequence || tween->killed || tween->startupDone) {
      LogConsole::Instance().Warning(
          "Only a tween that has not started, is not killed and is in no sequence can join a sequence");
      return;
    }
    tween->inSequence = true;  // the manager drops it from its own list
  }
  core_->lastInsertTime = start;
  core_->children.push_back({std::move(tween), std::move(callback), start < 0 ? 0 : start});
}

Sequence& Sequence::Append(const Tween& tween) {
  // The start is fixed now: giving an earlier item more loops or delay afterwards does not move
  // this one.
  if (CanAdd("Append")) AddChild(core_->LoopDuration(), tween.Core(), {});
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // On an empty sequence this is 0. Callbacks and intervals also move lastInsertTime, so a Join
  // after an interval starts along with that interval.
  if (CanAdd("Join")) AddChild(core_->lastInsertTime, tween.Core(), {});
  return *this;
}

Sequence& Sequence::Insert(double time, const Tween& tween) {
  if (CanAdd("Insert")) AddChild(time, tween.Core(), {});
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (!CanAdd("AppendInterval") || seconds <= 0) return *this;
  // An interval is an empty tween of that length.
  auto gap = core_->manager->NewCore();
  gap->duration = seconds;
  AddChild(core_->LoopDuration(), gap, {});
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (CanAdd("AppendCallback")) AddChild(core_->LoopDuration(), nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
  if (CanAdd("InsertCallback")) AddChild(time, nullptr, std::move(callback));
  return *this;
}

}  // namespace platform

/*
 * Turns frame loop callbacks into observable streams. Nothing is registered until Subscribe, which
 * picks the loop, adds a callback to it and returns a subscription that resets the registration.
 * The frame streams pass on the loop's frame count, while the timed ones share a scheduler that
 * compares the loop's clock with the next due time.
 */
#include "platform/reactive/frame_streams.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

FrameLoop& ResolveLoop(FrameLoop* loop) {
  if (loop) return *loop;
  if (FrameLoop* current = FrameLoop::Current()) return *current;
  throw std::logic_error("a frame stream was subscribed with no frame loop alive");
}

Observable<std::int64_t> EveryPhase(FramePhase phase, FrameLoop* given) {
  return Observable<std::int64_t>([phase, given](Observer<std::int64_t> observer) {
    FrameLoop& loop = ResolveLoop(given);
    auto next = std::move(observer.onNext);
    FrameRegistration registration = loop.Add(phase, [&loop, next] {
      if (next) next(loop.Time().frameCount);
    });
    // Shared so that every copy of the closure below resets the same registration.
    auto held = std::make_shared<FrameRegistration>(std::move(registration));
    return Subscription([held] { held->Reset(); });
  });
}

struct ScheduleSpec {
  double due = 0;       // seconds from the subscription to the first value
  double period = 0;    // seconds between values; <= 0: once a frame
  bool repeat = false;  // false: one value, then completion
  bool emitAtSubscribe = false;
};

Observable<std::int64_t> Schedule(ScheduleSpec spec, bool scaled, FrameLoop* given) {
  return Observable<std::int64_t>([spec, scaled, given](Observer<std::int64_t> observer) {
    FrameLoop& loop = ResolveLoop(given);
    struct State {
      Observer<std::int64_t> observer;
      FrameRegistration registration;
      double nextDue = 0;
      std::int64_t count = 0;
      bool done = false;
    };
    auto state = std::make_shared<State>();
    state->observer = std::move(observer);
    auto now = [&loop, scaled] { return scaled ? loop.Time().time : loop.Time().unscaledTime; };
    // A one-shot is marked done and unregistered before its handler runs, so a handler that throws
    // cannot make it fire again.
    auto emit = [repeat = spec.repeat](State& s) {
      const std::int64_t value = s.count++;
      if (!repeat) {
        s.done = true;
        s.registration.Reset();
      }
      if (s.observer.onNext) s.observer.onNext(value);
      if (!repeat && s.observer.onCompleted) s.observer.onCompleted();
    };
    state->nextDue = now() + spec.due;
    if (spec.emitAtSubscribe) {
      emit(*state);
      if (state->done) return Subscription();
      state->nextDue += spec.period > 0 ? spec.period : 0;
    }
    // The state holds the callback's registration, so a strong pointer in the callback would let
    // the two keep each other going.
    std::weak_ptr<State> weak = state;
    state->registration = loop.Add(FramePhase::Update, [weak, now, emit, spec] {
      auto s = weak.lock();
      // A small epsilon keeps six frames of 1/60 s on time for 0.1 s.
      if (!s || s->done || now() + 1e-9 < s->nextDue) return;
      // Without a period the due time stays put, so once reached it lets one value through each
      // frame; the loop below would never end.
      if (spec.period <= 0) {
        emit(*s);
        return;
      }
      // Stepping from the due time, not from now, avoids drift: with period 0.1 and first due 0.1,
      // a frame at 0.35 emits three values and leaves 0.4 due. Checking done each round stops the
      // catch-up when a handler disposes the subscription.
      while (!s->done && now() + 1e-9 >= s->nextDue) {
        s->nextDue += spec.period;
        emit(*s);
      }
    });
    return Subscription([state] {
      state->done = true;
      state->registration.Reset();
    });
  });
}

}  // namespace

Observable<std::int64_t> EveryUpdate(FrameLoop* loop) { return EveryPhase(FramePhase::Update, loop); }

Observable<std::int64_t> EveryFixedUpdate(FrameLoop* loop) {
  return EveryPhase(FramePhase::FixedUpdate, loop);
}

Observable<std::int64_t> Interval(double seconds, bool scaled, FrameLoop* loop) {
  const double period = seconds > 0 ? seconds : 0;
  return Schedule({period, period, true, false}, scaled, loop);
}

Observable<std::int64_t> Timer(double dueSeconds, bool scaled, FrameLoop* loop) {
  return Schedule({dueSeconds > 0 ? dueSeconds : 0, 0, false, dueSeconds <= 0}, scaled, loop);
}

Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds, bool scaled,
                               FrameLoop* loop) {
  // A due time of -1 with period 2 emits 0 during Subscribe and 1 two seconds later.
  return Schedule({dueSeconds > 0 ? dueSeconds : 0, periodSeconds, true, dueSeconds <= 0}, scaled,
                  loop);
}

}  // namespace platform

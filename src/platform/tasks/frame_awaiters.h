#pragma once
// Waits on the frame loop: next frame, n frames, end of frame, delays and
// polled conditions. Each resumes its coroutine on the main thread, from the
// frame loop (FrameLoop::Current()):
//   NextFrame, Frames, Delay, WaitUntil  -> FramePhase::TaskContinuations,
//                                          in that order within the phase;
//   EndOfFrame                           -> FramePhase::EndOfFrame.
// Whatever is due when the phase starts runs in it; a wait begun while the
// phase runs is first checked in the next frame. Equal waits resume in the
// order they began.
//
// Awaited off the main thread, a wait first hops to the main thread (at the
// next TaskContinuations phase) and begins there. Awaiting one with no frame
// loop alive throws std::logic_error. When the loop is destroyed, coroutines
// still waiting on it are destroyed without resuming (their tasks count as
// cancelled).
//
// A cancelled wait throws OperationCanceledError from the co_await; the
// coroutine resumes in the next TaskContinuations phase after Cancel (from
// any thread), or at once when the token was already cancelled.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tasks/cancellation.h"

namespace platform {

class FrameLoop;

// Which clock a delay follows: scaled game time (time scale; scale 0 stops
// it) or unscaled real time.
enum class TimeKind { Scaled, Unscaled };

namespace detail {
struct WaitSlot;
enum class WaitKind : std::uint8_t { Frames, EndOfFrame, ScaledDelay, UnscaledDelay, Until };
}  // namespace detail

// The awaitable the functions below return; await it at once (co_await).
// One awaiter serves one co_await.
class [[nodiscard]] FrameAwaiter {
 public:
  // Finished at once: zero frames, a true predicate, a cancelled token.
  bool await_ready();
  // Hands the coroutine to the loop's scheduler (via the main thread).
  void await_suspend(std::coroutine_handle<> waiter);
  // Throws OperationCanceledError or a predicate's exception.
  void await_resume();

  FrameAwaiter(detail::WaitKind kind, std::int64_t frames, double seconds,
               std::function<bool()> predicate, CancellationToken token);
  FrameAwaiter(FrameAwaiter&&) noexcept;
  FrameAwaiter& operator=(FrameAwaiter&&) = delete;
  ~FrameAwaiter();

 private:
  void Begin(FrameLoop& loop, std::coroutine_handle<> waiter);

  detail::WaitKind kind_;
  std::int64_t frames_;
  double seconds_;
  std::function<bool()> predicate_;
  CancellationToken token_;
  bool canceledAtStart_ = false;
  FrameLoop* loop_ = nullptr;
  std::shared_ptr<detail::WaitSlot> slot_;
  CancellationRegistration registration_;
};

// Resumes in the TaskContinuations phase of the next frame.
FrameAwaiter NextFrame();
// Resumes in the TaskContinuations phase `frames` frames later; 0 or less
// continues at once.
FrameAwaiter Frames(int frames);
// Resumes in the EndOfFrame phase of the current frame, or of the next frame
// when awaited outside a frame or during/after its EndOfFrame phase.
FrameAwaiter EndOfFrame();
// Resumes in the first TaskContinuations phase at which `seconds` of the
// chosen time have passed since the await (0 or less: the next such phase).
// NaN seconds throw std::invalid_argument.
FrameAwaiter Delay(double seconds, TimeKind kind = TimeKind::Scaled,
                   CancellationToken token = {});
// Continues at once when `predicate` is already true, else polls it once a
// frame in TaskContinuations and resumes when it holds. A predicate that
// throws ends the wait with its exception.
FrameAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace platform

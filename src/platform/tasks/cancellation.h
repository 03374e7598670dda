#pragma once
// Cooperative cancellation: a CancellationTokenSource is cancelled once; the
// tokens it hands out report it and run the callbacks registered on them.
// Both are cheap handles to one shared state, safe to use from any thread.

#include <functional>
#include <memory>
#include <stdexcept>

namespace platform {

// Thrown into a coroutine whose wait was cancelled. A task that ends with it
// counts as cancelled, not failed, and is never reported as unhandled.
class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
  using std::runtime_error::runtime_error;
};

namespace detail {
struct CancellationState;
struct CancellationCallback;
}  // namespace detail

// Unregisters its callback when destroyed or reset. After Reset returns the
// callback is not started again (one already running on another thread may
// still be finishing).
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&&) noexcept = default;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Reset(); }
  void Reset();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::shared_ptr<detail::CancellationState> state,
                           std::shared_ptr<detail::CancellationCallback> callback)
      : state_(std::move(state)), callback_(std::move(callback)) {}
  std::shared_ptr<detail::CancellationState> state_;
  std::shared_ptr<detail::CancellationCallback> callback_;
};

// The observing side. A default token can never be cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  // Throws OperationCanceledError when cancellation was requested.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` once, on the thread that cancels, when cancellation is
  // requested; at once (on this thread) if it already was. Callbacks run in
  // registration order; one that throws is reported as unhandled.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
      : state_(std::move(state)) {}
  std::shared_ptr<detail::CancellationState> state_;
};

// The cancelling side. Copies share one state.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  CancellationToken Token() const { return CancellationToken(state_); }
  // Requests cancellation; only the first call runs the callbacks.
  void Cancel();
  bool IsCancellationRequested() const;

 private:
  std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace platform

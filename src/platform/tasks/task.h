#pragma once
// Task<T>: an eager C++20 coroutine.
//
// A coroutine returning Task<T> runs on the caller's stack until its first
// await of something unfinished, so a chain of tasks that all finish at once
// is a chain of plain calls. Awaiting a finished task continues in the same
// call; results, faults and cancellation travel through co_await.
//
// Handles are cheap copies of one shared state. The coroutine frame owns
// itself: dropping every handle neither stops nor leaks it, and the frame is
// freed when the coroutine finishes. A coroutine that can never be resumed
// because what it waits on was torn down (its frame loop destroyed) is
// destroyed without resuming; its task then counts as cancelled.
//
// Where awaiters resume: a task that finishes on the main thread resumes its
// awaiters at once, in order, inside that call. One that finishes on another
// thread posts its awaiters to the main thread (the next TaskContinuations
// phase of FrameLoop::Current()), so code after an await of a pending task
// always runs on the main thread. With no frame loop alive, awaiters resume
// on the finishing thread.
//
// Faults nobody sees go to LogConsole's unhandled channel, once: at the fault
// for a task given to Forget(), otherwise when the last reference to a faulted
// task whose outcome nobody observed (by awaiting it, Result() or Exception())
// goes away. Cancellation (OperationCanceledError) is never reported.
//
// Do not recurse through co_await (write loops: a deep chain of finished
// awaits is a deep C++ call stack), and keep co_await out of full-expressions
// that create capturing lambdas (GCC 12 miscompiles them).

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/cancellation.h"
#include "platform/tasks/fwd.h"

namespace platform {

namespace detail {

enum class TaskStatus : std::uint8_t { Running, Succeeded, Faulted, Canceled };

// The outcome and the waiting coroutines of one task, shared by its handles,
// its coroutine and its completion sources. Thread-safe.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
  bool IsDone() const noexcept { return Status() != TaskStatus::Running; }

  // Reserves the right to complete the task; true for the first caller only.
  bool Claim() noexcept { return !claimed_.exchange(true, std::memory_order_acq_rel); }
  // After a successful Claim (and the value stored): publishes the outcome
  // and resumes the waiters. A null error is success; OperationCanceledError
  // is cancellation; anything else a fault.
  void Complete(std::exception_ptr error) noexcept;
  // Ends a task whose coroutine was destroyed before it finished: cancelled,
  // and its waiters are destroyed without resuming.
  void Abandon() noexcept;

  // Queues `waiter` to resume at completion; false when already done.
  bool AddContinuation(std::coroutine_handle<> waiter);

  // Marks the outcome seen; rethrows a fault or a cancellation.
  void RethrowIfFailed();
  // Marks the outcome seen; the stored fault or cancellation, else null.
  std::exception_ptr ObserveError() noexcept;
  // Reports a fault to the unhandled channel when it happens (now, if it
  // already did and nobody saw it).
  void Forget() noexcept;

 private:
  std::atomic<TaskStatus> status_{TaskStatus::Running};
  std::atomic<bool> claimed_{false};
  std::mutex mutex_;
  std::exception_ptr error_;
  bool observed_ = false;
  bool forgotten_ = false;
  std::coroutine_handle<> firstWaiter_;
  std::vector<std::coroutine_handle<>> moreWaiters_;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  template <class U>
  void SetValue(U&& value) {
    value_.emplace(std::forward<U>(value));
  }
  const T& Value() const { return *value_; }
  T& MutableValue() { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {};

template <class T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;

  bool await_ready() const noexcept { return state->IsDone(); }
  bool await_suspend(std::coroutine_handle<> waiter) { return state->AddContinuation(waiter); }
  T await_resume() {
    state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) {
      // Several awaiters may share one result: copy it when possible.
      if constexpr (std::is_copy_constructible_v<T>) {
        return state->Value();
      } else {
        return std::move(state->MutableValue());
      }
    }
  }
};

[[noreturn]] void ThrowInvalidTask();
[[noreturn]] void ThrowNotFinished();
std::exception_ptr CanceledError();

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() {
    if (state_) state_->Abandon();  // destroyed before finishing
  }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) noexcept {
      // Free the frame first, then resume the waiters.
      TaskPromiseBase& promise = self.promise();
      std::shared_ptr<TaskState<T>> state = std::move(promise.state_);
      std::exception_ptr error = std::move(promise.error_);
      self.destroy();
      state->Claim();
      state->Complete(std::move(error));
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { error_ = std::current_exception(); }

 protected:
  std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
  std::exception_ptr error_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
 public:
  Task<T> get_return_object();
  void return_value(T value) { this->state_->SetValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() noexcept {}
};

// What Task<T> and Task<void> share.
template <class T>
class TaskHandle {
 public:
  // True for a task from a coroutine or a constructor; false when default-made.
  bool IsValid() const noexcept { return state_ != nullptr; }
  // Finished in any way: succeeded, faulted or cancelled.
  bool IsDone() const noexcept { return state_ && state_->IsDone(); }
  bool IsCompleted() const noexcept { return IsDone(); }
  bool IsCompletedSuccessfully() const noexcept {
    return state_ && state_->Status() == TaskStatus::Succeeded;
  }
  bool IsFaulted() const noexcept { return state_ && state_->Status() == TaskStatus::Faulted; }
  bool IsCanceled() const noexcept { return state_ && state_->Status() == TaskStatus::Canceled; }

  // The fault of a faulted task (null otherwise); counts as observing it.
  std::exception_ptr Exception() const {
    if (!state_) ThrowInvalidTask();
    if (state_->Status() != TaskStatus::Faulted) return nullptr;
    return state_->ObserveError();
  }

  // Nobody will await this task: a fault goes to the unhandled channel.
  void Forget() const noexcept {
    if (state_) state_->Forget();
  }

  TaskAwaiter<T> operator co_await() const {
    if (!state_) ThrowInvalidTask();
    return TaskAwaiter<T>{state_};
  }

  // The shared state, for combinators in this folder.
  const std::shared_ptr<TaskState<T>>& SharedState() const noexcept { return state_; }

 protected:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}

  static std::shared_ptr<TaskState<T>> MakeFinished(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("a failed task needs an exception");
    auto state = std::make_shared<TaskState<T>>();
    state->Claim();
    state->Complete(std::move(error));
    return state;
  }

  std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

// A task with a result of type T.
template <class T>
class [[nodiscard]] Task : public detail::TaskHandle<T> {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  // An invalid handle (IsValid() false); awaiting it throws std::logic_error.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state)
      : detail::TaskHandle<T>(std::move(state)) {}

  // The result; rethrows a fault or OperationCanceledError; throws
  // std::logic_error while running. The reference lives as long as a handle.
  const T& Result() const {
    if (!this->state_) detail::ThrowInvalidTask();
    if (!this->state_->IsDone()) detail::ThrowNotFinished();
    this->state_->RethrowIfFailed();
    return this->state_->Value();
  }

  static Task FromResult(T value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->SetValue(std::move(value));
    state->Claim();
    state->Complete(nullptr);
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr error) {
    return Task(detail::TaskHandle<T>::MakeFinished(std::move(error)));
  }
  static Task FromCanceled() { return FromException(detail::CanceledError()); }
};

// A task without a result (Task<>).
template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<void> {
 public:
  using promise_type = detail::TaskPromise<void>;
  using ValueType = void;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<void>> state)
      : detail::TaskHandle<void>(std::move(state)) {}

  // Rethrows a fault or OperationCanceledError; throws std::logic_error while
  // running.
  void Result() const {
    if (!state_) detail::ThrowInvalidTask();
    if (!state_->IsDone()) detail::ThrowNotFinished();
    state_->RethrowIfFailed();
  }

  static Task Completed() {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->Claim();
    state->Complete(nullptr);
    return Task(std::move(state));
  }
  static Task FromException(std::exception_ptr error) {
    return Task(detail::TaskHandle<void>::MakeFinished(std::move(error)));
  }
  static Task FromCanceled() { return FromException(detail::CanceledError()); }
};

// Fire and forget: the task runs on; a fault is reported as unhandled.
template <class T>
void Forget(const Task<T>& task) noexcept {
  task.Forget();
}

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(this->state_);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->state_); }
}  // namespace detail

}  // namespace platform

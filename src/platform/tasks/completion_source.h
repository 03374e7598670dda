#pragma once
// CompletionSource<T>: a task finished by hand (a callback, another thread).
//
// The first TrySet* wins; later ones return false and change nothing. It may
// be completed from any thread; awaiters then resume as task.h describes (on
// the main thread). Copies share one task. When the last copy is destroyed
// before the task finished, nothing can finish it any more, so it is
// cancelled: its awaiters resume with OperationCanceledError instead of
// waiting (and leaking) forever. Abandon ends it without resuming them.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tasks/task.h"

namespace platform {

template <class T>
class CompletionSource {
 public:
  CompletionSource() : producer_(std::make_shared<Producer>()) {}
  // Copies share the task; there is no moved-from state.
  CompletionSource(const CompletionSource&) = default;
  CompletionSource& operator=(const CompletionSource&) = default;

  // The task this source completes.
  Task<T> GetTask() const { return Task<T>(producer_->state); }
  bool IsDone() const noexcept { return producer_->state->IsDone(); }

  // Each returns true when it finished the task, false when it was finished.
  template <class U = T>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
  bool TrySetResult(U&& value) {
    auto state = producer_->state;  // a waiter may destroy this source
    if (!state->Claim()) return false;
    state->SetValue(std::forward<U>(value));
    state->Complete(nullptr);
    return true;
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return Finish(nullptr);
  }
  // Fails the task; an OperationCanceledError cancels it instead.
  bool TrySetException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("TrySetException needs an exception");
    return Finish(std::move(error));
  }
  bool TrySetCanceled() { return Finish(detail::CanceledError()); }
  // Ends the task as cancelled without resuming anyone: the coroutines
  // awaiting it are destroyed unresumed (for what is torn down while they
  // wait, when resuming them would run on into what is gone). True when it
  // ended the task.
  bool Abandon() {
    auto state = producer_->state;
    if (state->IsDone()) return false;
    state->Abandon();
    return true;
  }

 private:
  struct Producer {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() {
      if (state->Claim()) state->Complete(detail::CanceledError());
    }
  };

  bool Finish(std::exception_ptr error) {
    auto state = producer_->state;
    if (!state->Claim()) return false;
    state->Complete(std::move(error));
    return true;
  }

  std::shared_ptr<Producer> producer_;
};

}  // namespace platform

/*
 * Waits for the tasks one after another without looking at their outcomes, then collects the
 * errors in a second pass and rethrows at most one.
 */
#include "platform/tasks/when_all.h"

namespace platform {
namespace detail {
namespace {

// Waits for a task without taking its outcome.
struct SettledAwaiter {
  TaskStateBase* state;
  bool await_ready() const noexcept { return state->IsDone(); }
  bool await_suspend(std::coroutine_handle<> waiter) { return state->AddContinuation(waiter); }
  void await_resume() const noexcept {}
};

}  // namespace

Task<> WhenAllSettled(std::vector<std::shared_ptr<TaskStateBase>> states) {
  // Runs before anything is awaited; as this is a coroutine, the exception ends up in the returned
  // task.
  for (const auto& state : states) {
    if (!state) ThrowInvalidTask();
  }
  for (const auto& state : states) {
    // The raw pointer stays valid because states lives in this coroutine's frame.
    co_await SettledAwaiter{state.get()};
  }
  std::exception_ptr fault;
  std::exception_ptr canceled;
  for (const auto& state : states) {
    // Asked of every task, even after a fault is found, because asking marks it observed. Outcomes
    // cancelled, fault A, fault B rethrow A.
    std::exception_ptr error = state->ObserveError();
    if (!error) continue;
    if (state->Status() == TaskStatus::Faulted) {
      if (!fault) fault = error;
    } else if (!canceled) {
      canceled = error;
    }
  }
  if (fault) std::rethrow_exception(fault);
  if (canceled) std::rethrow_exception(canceled);
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states;
  states.reserve(tasks.size());
  for (const auto& task : tasks) states.push_back(task.SharedState());
  Task<> settled = detail::WhenAllSettled(std::move(states));
  co_await settled;
}

}  // namespace platform

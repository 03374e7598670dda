#pragma once
// WhenAll: one task that finishes when every given task has finished.
//
// Results come in argument order. When any task failed, the combined task
// fails only after all have finished, with the fault of the first faulted
// task in argument order; with no fault but a cancellation it is cancelled.
// Every failure counts as observed by WhenAll (reported at most through the
// combined task). Awaiting it continues as for any task (task.h).

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tasks/task.h"

namespace platform {
namespace detail {

// Finishes when all `states` have; then rethrows the failure described above.
Task<> WhenAllSettled(std::vector<std::shared_ptr<TaskStateBase>> states);

template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
WhenAllValue<T> TakeWhenAllValue(const Task<T>& task) {
  if constexpr (std::is_void_v<T>) {
    return {};
  } else if constexpr (std::is_copy_constructible_v<T>) {
    return task.Result();
  } else {
    return std::move(task.SharedState()->MutableValue());
  }
}

template <class... Ts>
Task<std::tuple<WhenAllValue<Ts>...>> WhenAllTuple(Task<Ts>... tasks) {
  Task<> settled = WhenAllSettled({tasks.SharedState()...});
  co_await settled;
  co_return std::tuple<WhenAllValue<Ts>...>(TakeWhenAllValue(tasks)...);
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<std::shared_ptr<detail::TaskStateBase>> states;
  states.reserve(tasks.size());
  for (const auto& task : tasks) states.push_back(task.SharedState());
  Task<> settled = detail::WhenAllSettled(std::move(states));
  co_await settled;
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& task : tasks) results.push_back(detail::TakeWhenAllValue(task));
  co_return results;
}

// With tasks of void only: Task<>. Otherwise Task<std::tuple<...>> with
// std::monostate standing for each void task.
template <class... Ts>
auto WhenAll(Task<Ts>... tasks) {
  if constexpr ((std::is_void_v<Ts> && ...)) {
    return WhenAll(std::vector<Task<>>{std::move(tasks)...});
  } else {
    return detail::WhenAllTuple(std::move(tasks)...);
  }
}

}  // namespace platform

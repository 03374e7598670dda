/*
 * Settles the shared state of a task and lets go of the coroutines waiting on it. Completion needs
 * a prior claim by its caller; it publishes error and status under the mutex, takes the waiters
 * out and resumes them after unlocking. Abandonment claims for itself and destroys the waiters
 * instead. The observed and forgotten flags decide whether a fault is logged at completion, on
 * being forgotten or at destruction.
 */
#include "platform/tasks/task.h"

#include "platform/core/log_console.h"
#include "platform/loop/frame_loop.h"
#include "platform/tasks/resume_on_main.h"

namespace platform::detail {
namespace {

TaskStatus Classify(const std::exception_ptr& error) {
  if (!error) return TaskStatus::Succeeded;
  try {
    // An exception_ptr does not reveal its type, so it is rethrown to be caught by type; classes
    // derived from OperationCanceledError count as cancellation too.
    std::rethrow_exception(error);
  } catch (const OperationCanceledError&) {
    return TaskStatus::Canceled;
  } catch (...) {
    return TaskStatus::Faulted;
  }
}

void ResumeWaiters(std::coroutine_handle<> first, std::vector<std::coroutine_handle<>>& more) {
  if (!first) return;
  FrameLoop* loop = FrameLoop::Current();
  if (loop == nullptr || loop->IsMainThread()) {
    first.resume();
    for (auto waiter : more) waiter.resume();
  } else {
    PostResume(*loop, first);
    for (auto waiter : more) PostResume(*loop, waiter);
  }
}

}  // namespace

void ThrowInvalidTask() { throw std::logic_error("the task handle is empty"); }
void ThrowNotFinished() { throw std::logic_error("the task has not finished"); }

std::exception_ptr CanceledError() { return std::make_exception_ptr(OperationCanceledError()); }

TaskStateBase::~TaskStateBase() {
  if (Status() == TaskStatus::Faulted && !observed_) {
    LogConsole::Instance().ReportUnhandled(error_);
  }
  // Waiters hold a reference, so none can be left; destroy any defensively.
  if (firstWaiter_) firstWaiter_.destroy();
  for (auto waiter : moreWaiters_) waiter.destroy();
}

void TaskStateBase::Complete(std::exception_ptr error) noexcept {
  const TaskStatus status = Classify(error);
  std::coroutine_handle<> first;
  std::vector<std::coroutine_handle<>> more;
  // Status and waiters change under one lock, so AddContinuation either queues before the swap or
  // finds the task done; no waiter is lost between.
  auto finish = [&] {
    status_.store(status, std::memory_order_release);
    first = std::exchange(firstWaiter_, {});
    more.swap(moreWaiters_);
  };
  bool report = false;
  {
    std::lock_guard lock(mutex_);
    error_ = error;
    if (status == TaskStatus::Faulted && forgotten_ && !observed_) {
      // Keeps the destructor from reporting the same fault again.
      observed_ = true;
      report = true;
    } else {
      finish();
    }
  }
  if (report) {
    // The fault of a forgotten task is reported before the task is seen to
    // be done, so whoever sees it done (on any thread) sees the report too.
    // The report is made outside the lock, as the log may call out.
    LogConsole::Instance().ReportUnhandled(error);
    // Until here the status was still Running, so a waiter added while the log ran was queued and
    // is taken now.
    std::lock_guard lock(mutex_);
    finish();
  }
  // Nothing below touches this state: a waiter may release it.
  ResumeWaiters(first, more);
}

void TaskStateBase::Abandon() noexcept {
  // Once someone else has claimed the task, its waiters are left to that completion.
  if (!Claim()) return;
  std::coroutine_handle<> first;
  std::vector<std::coroutine_handle<>> more;
  {
    std::lock_guard lock(mutex_);
    error_ = CanceledError();
    status_.store(TaskStatus::Canceled, std::memory_order_release);
    first = std::exchange(firstWaiter_, {});
    more.swap(moreWaiters_);
  }
  // Destroying a waiter that is itself an unfinished task abandons that task in turn, so
  // cancellation travels up the chain of awaiting coroutines.
  if (first) first.destroy();
  for (auto waiter : more) waiter.destroy();
}

bool TaskStateBase::AddContinuation(std::coroutine_handle<> waiter) {
  std::lock_guard lock(mutex_);
  if (IsDone()) return false;
  if (!firstWaiter_) {
    firstWaiter_ = waiter;
  } else {
    moreWaiters_.push_back(waiter);
  }
  return true;
}

void TaskStateBase::RethrowIfFailed() {
  if (auto error = ObserveError()) std::rethrow_exception(error);
}

std::exception_ptr TaskStateBase::ObserveError() noexcept {
  std::lock_guard lock(mutex_);
  // Callers make sure the task is done first: marking a running one would silence its later fault.
  observed_ = true;
  return error_;
}

void TaskStateBase::Forget() noexcept {
  std::exception_ptr report;
  {
    std::lock_guard lock(mutex_);
    // Complete reads forgotten_ under the same lock, so a fault is seen either here or there.
    if (!IsDone()) {
      forgotten_ = true;
      return;
    }
    if (Status() == TaskStatus::Faulted && !observed_) {
      observed_ = true;
      report = error_;
    }
  }
  if (report) LogConsole::Instance().ReportUnhandled(report);
}

}  // namespace platform::detail

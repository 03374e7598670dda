/*
 * Carries a cancellation from a source to its tokens through one shared state. Register and Cancel
 * meet under the state's mutex: a callback is either listed before the flag is set, and run by
 * Cancel, or it finds the flag set and runs at once in Register. Callbacks run outside the lock,
 * so one may register, reset or cancel again without deadlock.
 */
#include "platform/tasks/cancellation.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/log_console.h"

namespace platform {
namespace detail {

struct CancellationCallback {
  std::function<void()> run;
  std::atomic<bool> active{true};
};

struct CancellationState {
  std::mutex mutex;
  std::atomic<bool> canceled{false};
  std::vector<std::shared_ptr<CancellationCallback>> callbacks;
};

}  // namespace detail

namespace {
void RunCallback(detail::CancellationCallback& callback) {
  // The exchange lets a single caller through, and a callback whose registration was reset before
  // this point is skipped.
  if (!callback.active.exchange(false)) return;
  try {
    callback.run();
  } catch (...) {
    LogConsole::Instance().ReportUnhandled(std::current_exception());
  }
}
}  // namespace

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Reset();
    state_ = std::move(other.state_);
    callback_ = std::move(other.callback_);
  }
  return *this;
}

void CancellationRegistration::Reset() {
  if (callback_) {
    // Cleared before taking the lock because Cancel may already have swapped the list out; the
    // erase then finds nothing and this flag alone stops the callback.
    callback_->active = false;
    std::lock_guard lock(state_->mutex);
    std::erase(state_->callbacks, callback_);
  }
  callback_.reset();
  state_.reset();
}

bool CancellationToken::IsCancellationRequested() const {
  return state_ && state_->canceled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_) return {};
  auto record = std::make_shared<detail::CancellationCallback>();
  record->run = std::move(callback);
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->canceled.load(std::memory_order_acquire)) {
      state_->callbacks.push_back(record);
      return CancellationRegistration(state_, std::move(record));
    }
  }
  RunCallback(*record);
  return {};
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
  std::vector<std::shared_ptr<detail::CancellationCallback>> callbacks;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->canceled.exchange(true)) return;
    callbacks.swap(state_->callbacks);
  }
  for (auto& callback : callbacks) RunCallback(*callback);
}

bool CancellationTokenSource::IsCancellationRequested() const {
  return state_->canceled.load(std::memory_order_acquire);
}

}  // namespace platform

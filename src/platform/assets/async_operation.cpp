/*
 * Carries an operation from running to one final state and turns unusable handles into exceptions.
 * CompleteWithObject stores the result and hands over to Finish, which sets the status, runs the
 * callbacks and only then completes the awaited source. Abandon ends a running operation without
 * that callback step. The status doubles as the guard: once it has left None, later completions,
 * abandons and progress reports return early.
 */
#include "platform/assets/async_operation.h"

#include <fmt/format.h>

#include "platform/assets/sprite.h"
#include "platform/assets/texture.h"
#include "platform/core/log_console.h"

namespace platform {

Texture* detail::AsTexture(Object* object) {
  if (auto* texture = dynamic_cast<Texture*>(object)) return texture;
  if (auto* sprite = dynamic_cast<Sprite*>(object)) return sprite->GetTexture().get();
  return nullptr;
}

void AsyncOperation::CompleteWithObject(Object* result, std::shared_ptr<void> owner, bool success,
                                        std::string error) {
  if (IsDone()) return;
  object_ = ObjectRef<Object>(result);
  owner_ = std::move(owner);
  Finish(success, std::move(error));
}

void AsyncOperation::Finish(bool success, std::string error) {
  // Callbacks may drop the last handle to this operation.
  std::shared_ptr<AsyncOperation> keep = shared_from_this();
  status_ = success ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
  if (success) {
    error_.clear();
  } else {
    error_ = error.empty() ? fmt::format("The operation '{}' failed", debugName_) : std::move(error);
  }
  // Moving the list out leaves callbacks_ empty while the loop runs. The status is already final,
  // so a callback that calls AddCompleted has its new one run at once instead of growing this
  // list.
  const std::vector<Callback> callbacks = std::exchange(callbacks_, {});
  const AsyncOperationHandle<> handle(keep);
  for (const Callback& callback : callbacks) {
    // One throwing callback is logged, so the remaining ones still run and done_ is still
    // completed.
    try {
      callback(handle);
    } catch (...) {
      LogConsole::Instance().Exception(std::current_exception());
    }
  }
  done_.TrySetResult();
}

void AsyncOperation::Abandon(std::string error) {
  if (IsDone()) return;
  std::shared_ptr<AsyncOperation> keep = shared_from_this();
  status_ = AsyncOperationStatus::Failed;
  error_ = error.empty() ? fmt::format("The operation '{}' was abandoned", debugName_) : std::move(error);
  callbacks_.clear();
  done_.Abandon();
}

void AsyncOperation::ReportProgress(float fraction) {
  if (IsDone()) return;
  // NaN counts as no progress.
  percent_ = fraction > 1.0F ? 1.0F : (fraction > 0.0F ? fraction : 0.0F);
}

void AsyncOperation::AddCompleted(Callback callback) {
  if (!callback) return;
  if (IsDone()) {
    callback(AsyncOperationHandle<>(shared_from_this()));
    return;
  }
  callbacks_.push_back(std::move(callback));
}

bool AsyncOperation::WaitForCompletion() {
  // The base ForceCompletion does nothing, so an operation that does not override it just reports
  // false while running.
  if (!IsDone()) ForceCompletion();
  return IsDone();
}

namespace detail {

void ThrowIfUnusable(const std::shared_ptr<AsyncOperation>& op) {
  if (!op) throw InvalidHandleError("Attempting to use an invalid operation handle");
  // Failure is tested before release, so a failed operation that was also released still reports
  // its own error text.
  if (op->Status() == AsyncOperationStatus::Failed) throw AssetLoadError(op->Error());
  if (op->IsReleased()) {
    throw InvalidHandleError(
        fmt::format("Attempting to use an invalid operation handle: '{}' was released", op->DebugName()));
  }
}

void ThrowWrongType(const AsyncOperation& op) {
  throw AssetLoadError(fmt::format("The asset of '{}' is not of the requested type", op.DebugName()));
}

}  // namespace detail

}  // namespace platform

#pragma once
// Asynchronous operations of the asset system and the handles to them.
//
// An AsyncOperation runs once: from its start until it completes as
// succeeded or failed, with a result (an asset, a scene instance, a list...)
// and an error text. Completion runs the registered completion callbacks in
// registration order, then resumes the tasks awaiting it, all on the main
// thread. A handle is a cheap copy that shares one operation; a typed view of
// a handle (Convert<U>()) shares it too and only reads the result as U.
//
// Release belongs to the asset system (AssetSystem::Release): it marks the
// operation released, after which every handle to it reports IsValid() false.
// An operation released while it runs still completes (as failed), so that
// nobody waits forever; its callbacks see an invalid handle. An operation
// still running when its asset system is destroyed is abandoned instead:
// failed without callbacks, its awaiting coroutines destroyed unresumed.
//
// Awaiting a handle (co_await handle, or handle.ToTask()) yields the result
// as T* once the operation succeeded; a failed operation throws
// AssetLoadError with its error text (also after it was released), an empty
// or released handle of a successful operation InvalidHandleError, and a
// success whose result is not a T AssetLoadError. Operations are owned by
// shared_ptr (the system makes them; custom ones are made with make_shared).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"

namespace platform {

template <class T = void>
class AsyncOperationHandle;
class Texture;

namespace detail {
// `object` as a texture: itself when it is one, the texture of a sprite (a
// picture loaded as a texture), else null.
Texture* AsTexture(Object* object);
}  // namespace detail

// None: still running.
enum class AsyncOperationStatus { None, Succeeded, Failed };

// A failed load, download or scene operation seen by an awaiting caller.
class AssetLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A handle that was never set, or whose operation was released.
class InvalidHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  using Callback = std::function<void(const AsyncOperationHandle<>&)>;

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  AsyncOperationStatus Status() const { return status_; }
  bool IsDone() const { return status_ != AsyncOperationStatus::None; }
  // The failure text of a failed operation; empty otherwise.
  const std::string& Error() const { return error_; }
  // A name for logs and errors (the key, for loads).
  const std::string& DebugName() const { return debugName_; }
  void SetDebugName(std::string name) { debugName_ = std::move(name); }
  bool IsReleased() const { return released_; }
  // The done fraction, 0 to 1: the last value reported while it ran (0 until
  // a report), 1 once it has succeeded; a failure keeps the last report.
  float PercentComplete() const { return status_ == AsyncOperationStatus::Succeeded ? 1.0F : percent_; }
  // Operations that know how far they are report it here while they run;
  // the value is clamped to 0..1 and ignored once the operation is done.
  void ReportProgress(float fraction);

  // The result read as T: for scene-object and asset types (derived from
  // Object) the stored object when it is a T and still alive, and for a
  // texture asked of a sprite the sprite's texture; for other types the
  // stored value when it was stored as exactly T. Null otherwise.
  template <class T>
  T* ResultAs() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Texture>) {
      return detail::AsTexture(object_.Get());
    } else if constexpr (std::is_base_of_v<Object, T>) {
      return dynamic_cast<T*>(object_.Get());
    } else {
      if (!value_ || valueType_ != std::type_index(typeid(T))) return nullptr;
      return static_cast<T*>(value_.get());
    }
  }
  bool HasResult() const { return object_.Get() != nullptr || value_ != nullptr; }

  // Completes with an Object result (kept alive by `owner` when given).
  // Completing twice does nothing.
  void CompleteWithObject(Object* result, std::shared_ptr<void> owner, bool success,
                          std::string error);
  // Completes with a non-Object value stored as exactly T.
  template <class T>
  void CompleteWithValue(std::shared_ptr<T> value, bool success, std::string error) {
    if (IsDone()) return;
    valueType_ = std::type_index(typeid(T));
    value_ = std::move(value);
    Finish(success, std::move(error));
  }
  void Fail(std::string error) { CompleteWithObject(nullptr, nullptr, false, std::move(error)); }
  // Fails a running operation whose system is being torn down: no
  // completion callback runs and the coroutines awaiting it are destroyed
  // without resuming; a later await sees the failure. Nothing when done.
  void Abandon(std::string error);

  // Runs `callback` when the operation completes; at once when it has.
  void AddCompleted(Callback callback);
  // Completes the operation now when it can be (loads of the asset system
  // can); returns IsDone().
  bool WaitForCompletion();
  // A task that finishes (successfully) when the operation completes.
  Task<> Done() const { return done_.GetTask(); }

 protected:
  // Custom operations: called once when the asset system starts it.
  virtual void Execute() {}
  // Loads that can finish on demand complete themselves here.
  virtual void ForceCompletion() {}

 private:
  friend class AssetSystem;
  template <class>
  friend class AsyncOperationHandle;
  void Finish(bool success, std::string error);

  AsyncOperationStatus status_ = AsyncOperationStatus::None;
  std::string error_;
  std::string debugName_;
  bool released_ = false;
  float percent_ = 0;
  ObjectRef<Object> object_;
  std::shared_ptr<void> owner_;
  std::shared_ptr<void> value_;
  std::type_index valueType_{typeid(void)};
  std::vector<Callback> callbacks_;
  CompletionSource<> done_;
};

namespace detail {
template <class T>
Task<T*> AwaitOperation(std::shared_ptr<AsyncOperation> op);
}

// A handle to one operation, reading its result as T (void: untyped).
template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}

  // False for an empty handle and once the operation was released.
  bool IsValid() const { return op_ && !op_->IsReleased(); }
  // The operation, shared by every handle and view of it (may be null).
  const std::shared_ptr<AsyncOperation>& Operation() const { return op_; }

  AsyncOperationStatus Status() const {
    return op_ ? op_->Status() : AsyncOperationStatus::None;
  }
  bool IsDone() const { return op_ && op_->IsDone(); }
  bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
  bool Failed() const { return Status() == AsyncOperationStatus::Failed; }
  // The failure text; empty for an empty handle or a success.
  std::string Error() const { return op_ ? op_->Error() : std::string(); }
  std::string DebugName() const { return op_ ? op_->DebugName() : std::string(); }
  // The operation's done fraction (AsyncOperation::PercentComplete); 0 for an
  // empty handle.
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0F; }

  // The result as T, or null (running, failed, released or not a T).
  template <class U = T>
    requires(!std::is_void_v<U>)
  U* Result() const {
    return IsValid() ? op_->ResultAs<U>() : nullptr;
  }

  // A view of the same operation reading its result as U.
  template <class U>
  AsyncOperationHandle<U> Convert() const {
    return AsyncOperationHandle<U>(op_);
  }
  // Implicit untyped view.
  operator AsyncOperationHandle<>() const  // NOLINT: views share the operation
    requires(!std::is_void_v<T>)
  {
    return AsyncOperationHandle<>(op_);
  }

  // Runs `callback` with this handle when the operation completes (at once
  // when it has). Throws InvalidHandleError on an empty handle.
  void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
    if (!op_) throw InvalidHandleError("Completed on an empty handle");
    auto op = op_;
    op_->AddCompleted([op, cb = std::move(callback)](const AsyncOperationHandle<>&) {
      cb(AsyncOperationHandle(op));
    });
  }

  // Completes the operation at once when it is a load of the asset system;
  // returns the result (null on failure or when it cannot complete now).
  template <class U = T>
    requires(!std::is_void_v<U>)
  U* WaitForCompletion() const {
    if (!IsValid()) return nullptr;
    op_->WaitForCompletion();
    return Result();
  }
  bool WaitForCompletion() const
    requires std::is_void_v<T>
  {
    return IsValid() && op_->WaitForCompletion();
  }

  // A task of the result (see the header comment for failures).
  auto ToTask() const {
    if constexpr (std::is_void_v<T>) {
      return detail::AwaitOperation<void>(op_);
    } else {
      return detail::AwaitOperation<T>(op_);
    }
  }
  auto operator co_await() const { return ToTask().operator co_await(); }

  friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
    return a.op_ == b.op_;
  }

 private:
  std::shared_ptr<AsyncOperation> op_;
};

namespace detail {

// Throws for an empty handle, a failure, or a released success.
void ThrowIfUnusable(const std::shared_ptr<AsyncOperation>& op);
[[noreturn]] void ThrowWrongType(const AsyncOperation& op);

template <class T>
Task<T*> AwaitOperation(std::shared_ptr<AsyncOperation> op) {
  ThrowIfUnusable(op);
  co_await op->Done();
  ThrowIfUnusable(op);
  if constexpr (std::is_void_v<T>) {
    co_return nullptr;
  } else {
    T* result = op->ResultAs<T>();
    if (!result && op->HasResult()) ThrowWrongType(*op);
    co_return result;
  }
}

}  // namespace detail

}  // namespace platform

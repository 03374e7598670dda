#pragma once
// The signal bus: typed, synchronous messages between services.
//
// A signal type must be declared on a bus before it is subscribed or fired.
// A bus made with a parent also sees the parent's declarations: subscribing
// and firing go to the nearest bus that declares the signal.
//
// Fire delivers synchronously, inside the call, to a snapshot of the
// subscribers taken when it starts, in subscription order. Handlers may
// subscribe (a new handler first hears the next fire), unsubscribe (a handler
// unsubscribed during a fire and not yet reached is not called) and fire
// (delivered at once, nested). A handler's exception ends the fire and reaches
// the caller. Fire may be called on any thread; the handlers then run on that
// thread. The subscriber lists are guarded; no lock is held while a handler
// runs.
//
// SignalSink is the right to subscribe; SignalBus adds declaring and firing.

#include <memory>
#include <shared_mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/di/signal_subscription.h"
#include "platform/di/type_name.h"

namespace platform {

// Subscribing to or firing a signal that no reachable bus declares.
class SignalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class SignalSink {
 public:
  SignalSink(const SignalSink&) = delete;
  SignalSink& operator=(const SignalSink&) = delete;
  virtual ~SignalSink() = default;

  // Calls `handler` (taking const T&, or nothing) for every later fire of T.
  // Throws SignalError when T is not declared.
  template <class T, class Handler>
  [[nodiscard]] SignalSubscription Subscribe(Handler handler) {
    std::function<void(const void*)> call;
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
      call = [h = std::move(handler)](const void* s) mutable { h(*static_cast<const T*>(s)); };
    } else {
      static_assert(std::is_invocable_v<Handler&>, "a handler takes const T& or nothing");
      call = [h = std::move(handler)](const void*) mutable { h(); };
    }
    return SubscribeRaw(TypeIdOf<T>(), std::move(call));
  }

  // True when this bus or an ancestor declares T.
  template <class T>
  bool IsDeclared() const {
    return FindChannel(TypeIdOf<T>()) != nullptr;
  }

 protected:
  explicit SignalSink(std::shared_ptr<SignalSink> parent) : parent_(std::move(parent)) {}

  std::shared_ptr<detail::SignalChannel> FindChannel(TypeId type) const;
  SignalSubscription SubscribeRaw(TypeId type, std::function<void(const void*)> call);
  void DeclareRaw(TypeId type);
  // False when undeclared and `required` is false.
  bool FireRaw(TypeId type, const void* signal, bool required);

 private:
  std::shared_ptr<SignalSink> parent_;
  mutable std::shared_mutex channelsMutex_;
  std::unordered_map<TypeId, std::shared_ptr<detail::SignalChannel>> channels_;
};

class SignalBus : public SignalSink {
 public:
  // A bus that also sees the declarations of `parent` (a scene's bus sees the
  // project's).
  explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr) : SignalSink(std::move(parent)) {}

  // Declares T on this bus. Declaring again does nothing.
  template <class T>
  void DeclareSignal() {
    DeclareRaw(TypeIdOf<T>());
  }

  // Delivers `signal` to T's subscribers. Throws SignalError when T is not
  // declared.
  template <class T>
  void Fire(const T& signal) {
    FireRaw(TypeIdOf<T>(), &signal, true);
  }
  // Fires a value-initialised T.
  template <class T>
  void Fire() {
    const T signal{};
    Fire(signal);
  }
  // As Fire, but false instead of an error when T is not declared.
  template <class T>
  bool TryFire(const T& signal) {
    return FireRaw(TypeIdOf<T>(), &signal, false);
  }
};

}  // namespace platform

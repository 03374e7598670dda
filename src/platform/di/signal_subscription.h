#pragma once
// A subscription to one signal. Ends when destroyed, reset or unsubscribed;
// safe to end after the bus itself is gone.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/di/type_name.h"

namespace platform {

namespace detail {

struct SignalHandler {
  std::atomic<bool> alive{true};
  std::function<void(const void*)> call;
};

using HandlerList = std::vector<std::shared_ptr<SignalHandler>>;

// The subscribers of one declared signal. The list is replaced, never
// changed in place, so a fire can take it under the lock and deliver after.
struct SignalChannel {
  TypeId type = nullptr;
  std::mutex mutex;
  std::shared_ptr<const HandlerList> handlers = std::make_shared<HandlerList>();
};

}  // namespace detail

class SignalSubscription {
 public:
  SignalSubscription() = default;
  SignalSubscription(SignalSubscription&& other) noexcept = default;
  SignalSubscription& operator=(SignalSubscription&& other) noexcept {
    if (this != &other) {
      Unsubscribe();
      channel_ = std::move(other.channel_);
      handler_ = std::move(other.handler_);
    }
    return *this;
  }
  SignalSubscription(const SignalSubscription&) = delete;
  SignalSubscription& operator=(const SignalSubscription&) = delete;
  ~SignalSubscription() { Unsubscribe(); }

  // Stops delivery at once: a fire already under way on this thread skips
  // this handler from now on. A handler running on another thread at that
  // moment may still finish. Idempotent.
  void Unsubscribe();
  bool Active() const { return handler_ && handler_->alive.load(std::memory_order_acquire); }

 private:
  friend class SignalSink;
  SignalSubscription(std::weak_ptr<detail::SignalChannel> channel,
                     std::shared_ptr<detail::SignalHandler> handler)
      : channel_(std::move(channel)), handler_(std::move(handler)) {}

  std::weak_ptr<detail::SignalChannel> channel_;
  std::shared_ptr<detail::SignalHandler> handler_;
};

}  // namespace platform

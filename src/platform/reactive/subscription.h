#pragma once
// RAII subscriptions: a Subscription ends its binding when disposed or
// destroyed; a CompositeDisposable ends a group of them together.

#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Subscription {
 public:
  Subscription() = default;
  // `dispose` runs once, at the first Dispose (or destruction).
  explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      dispose_ = std::exchange(other.dispose_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  // Ends the binding; later calls do nothing. Safe from inside the handler
  // that this subscription delivers to.
  void Dispose() {
    if (auto dispose = std::exchange(dispose_, {})) dispose();
  }
  // True until disposed (a default-made subscription is never active).
  bool Active() const { return static_cast<bool>(dispose_); }

 private:
  std::function<void()> dispose_;
};

using Disposable = Subscription;

// A group of subscriptions disposed together, in the order they were added.
// Once disposed, anything added is disposed at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Dispose(); }

  void Add(Subscription subscription);
  // Disposes the members and stays usable.
  void Clear();
  // Disposes the members and every later addition.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<Subscription> items_;
  bool disposed_ = false;
};

}  // namespace platform

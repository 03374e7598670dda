#pragma once
// Push streams. Observable<T> is a cheap, copyable description of a source:
// each Subscribe starts one delivery to one observer and returns the
// Subscription that ends it. Delivery is synchronous, on the main thread.
// A handler's exception reaches the code that emitted.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/reactive/subscription.h"

namespace platform {

template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;  // optional
};

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Subscription(Observer<T>)>;

  // A stream that never emits.
  Observable() = default;
  explicit Observable(SubscribeFn subscribe)
      : subscribe_(std::make_shared<const SubscribeFn>(std::move(subscribe))) {}

  [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
    if (!subscribe_) return {};
    return (*subscribe_)(std::move(observer));
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
  }

  // [SECTION] Operators

  // Only the values for which `predicate` holds.
  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    Observable source = *this;
    return Observable([source, predicate = std::move(predicate)](Observer<T> down) {
      auto next = std::move(down.onNext);
      return source.Subscribe(Observer<T>{
          [next, predicate](const T& value) {
            if (predicate(value) && next) next(value);
          },
          std::move(down.onCompleted)});
    });
  }

  // Each value mapped through `map`.
  template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
  Observable<U> Select(F map) const {
    Observable source = *this;
    return Observable<U>([source, map = std::move(map)](Observer<U> down) mutable {
      auto next = std::move(down.onNext);
      return source.Subscribe(Observer<T>{
          [next, map](const T& value) mutable {
            if (next) next(map(value));
          },
          std::move(down.onCompleted)});
    });
  }

  // The first `count` values, then completion; the source is let go then.
  Observable<T> Take(int count) const;
  Observable<T> First() const { return Take(1); }
  // Every value after the first `count`.
  Observable<T> Skip(int count) const {
    Observable source = *this;
    return Observable([source, count](Observer<T> down) {
      auto skipped = std::make_shared<int>(0);
      auto next = std::move(down.onNext);
      return source.Subscribe(Observer<T>{
          [next, skipped, count](const T& value) {
            if (*skipped < count) {
              ++*skipped;
            } else if (next) {
              next(value);
            }
          },
          std::move(down.onCompleted)});
    });
  }

 private:
  std::shared_ptr<const SubscribeFn> subscribe_;
};

template <class T>
Observable<T> Observable<T>::Take(int count) const {
  Observable source = *this;
  return Observable([source, count](Observer<T> down) -> Subscription {
    if (count <= 0) {
      if (down.onCompleted) down.onCompleted();
      return {};
    }
    struct State {
      int remaining;
      bool done = false;
      Subscription upstream;
      Observer<T> down;
    };
    auto state = std::make_shared<State>(State{count, false, {}, std::move(down)});
    std::weak_ptr<State> weak = state;
    Subscription upstream = source.Subscribe(Observer<T>{
        [weak](const T& value) {
          auto s = weak.lock();
          if (!s || s->done) return;
          const bool last = --s->remaining == 0;
          if (last) s->done = true;
          if (s->down.onNext) s->down.onNext(value);
          if (last) {
            s->upstream.Dispose();
            if (s->down.onCompleted) s->down.onCompleted();
          }
        },
        [weak] {
          auto s = weak.lock();
          if (!s || s->done) return;
          s->done = true;
          if (s->down.onCompleted) s->down.onCompleted();
        }});
    // The source may have finished us while subscribing (a property emits at once).
    if (state->done) {
      upstream.Dispose();
    } else {
      state->upstream = std::move(upstream);
    }
    return Subscription([state] {
      state->done = true;
      state->upstream.Dispose();
    });
  });
}

}  // namespace platform

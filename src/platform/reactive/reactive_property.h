#pragma once
// ReactiveProperty<T>: a value that tells its subscribers about changes.
// Subscribe delivers the current value at once, then every change. Setting a
// value equal (==) to the current one notifies nobody; SetValueAndForceNotify
// always does. Delivery follows Subject's rules (snapshot, reentrant safe).
// The JSON form {"Value": v} is in reactive_property_json.h.

#include <memory>
#include <utility>

#include "platform/reactive/subject.h"

namespace platform {

template <class T>
class ReadOnlyReactiveProperty;

namespace detail {
template <class T>
struct PropertyCore {
  T value;
  std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();

  static Subscription Subscribe(const std::shared_ptr<PropertyCore>& core, Observer<T> observer) {
    auto deliver = observer.onNext;
    auto keep = core;
    Subscription subscription = ObserverList<T>::Add(core->observers, std::move(observer));
    if (deliver) {
      const T current = core->value;  // a copy: the handler may set the property
      deliver(current);
    }
    return subscription;
  }
};
}  // namespace detail

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial)
      : core_(std::make_shared<detail::PropertyCore<T>>(detail::PropertyCore<T>{std::move(initial)})) {}
  // A copy is a new property with the same value and no subscribers.
  ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
  // A move takes the subscribers along.
  ReactiveProperty(ReactiveProperty&& other)
      : core_(std::exchange(other.core_, std::make_shared<detail::PropertyCore<T>>(
                                             detail::PropertyCore<T>{other.core_->value}))) {}
  // Assignment sets the value (notifying on a change) and keeps this
  // property's own subscribers.
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    if (this != &other) SetValue(other.Value());
    return *this;
  }
  ReactiveProperty& operator=(ReactiveProperty&& other) {
    if (this != &other) SetValue(other.Value());
    return *this;
  }

  const T& Value() const { return core_->value; }
  // Stores `value`; notifies when it differs from the current value.
  void SetValue(T value) {
    if (core_->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }
  void SetValueAndForceNotify(T value) {
    auto core = core_;
    core->value = std::move(value);
    const T current = core->value;
    detail::ObserverList<T>::Notify(core->observers, current);
  }
  bool HasObservers() const { return core_->observers->HasObservers(); }

  [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
    return detail::PropertyCore<T>::Subscribe(core_, std::move(observer));
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
    return Subscribe(Observer<T>{std::move(onNext), {}});
  }

  // Streams that follow this property (current value first); they never emit
  // once the property is gone.
  Observable<T> AsObservable() const {
    std::weak_ptr<detail::PropertyCore<T>> weak = core_;
    return Observable<T>([weak](Observer<T> observer) -> Subscription {
      auto core = weak.lock();
      if (!core) return {};
      return detail::PropertyCore<T>::Subscribe(core, std::move(observer));
    });
  }
  operator Observable<T>() const { return AsObservable(); }  // NOLINT: implicit view
  ReadOnlyReactiveProperty<T> AsReadOnly() const;

 private:
  friend class ReadOnlyReactiveProperty<T>;
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

// A read-and-subscribe view of a ReactiveProperty; it shares the property's
// state, so it stays usable after the property object itself is gone.
template <class T>
class ReadOnlyReactiveProperty {
 public:
  const T& Value() const { return core_->value; }
  [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
    return detail::PropertyCore<T>::Subscribe(core_, std::move(observer));
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
    return Subscribe(Observer<T>{std::move(onNext), {}});
  }
  operator Observable<T>() const {  // NOLINT: implicit view
    auto core = core_;
    return Observable<T>([core](Observer<T> observer) {
      return detail::PropertyCore<T>::Subscribe(core, std::move(observer));
    });
  }

 private:
  friend class ReactiveProperty<T>;
  explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyCore<T>> core)
      : core_(std::move(core)) {}
  std::shared_ptr<detail::PropertyCore<T>> core_;
};

template <class T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
  return ReadOnlyReactiveProperty<T>(core_);
}

}  // namespace platform

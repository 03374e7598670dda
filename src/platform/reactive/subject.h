#pragma once
// Subject<T>: a stream that the owner pushes values into. Delivery goes to a
// snapshot of the observers taken when the value is pushed: handlers may
// subscribe, dispose (their own subscription too) or push again while being
// called.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/observable.h"

namespace platform {
namespace detail {

template <class T>
class ObserverList {
 public:
  // Adds an observer; the subscription removes it and keeps nothing alive.
  static Subscription Add(const std::shared_ptr<ObserverList>& list, Observer<T> observer) {
    if (list->completed_) {
      if (observer.onCompleted) observer.onCompleted();
      return {};
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
    list->entries_.push_back(entry);
    std::weak_ptr<ObserverList> weakList = list;
    std::weak_ptr<Entry> weakEntry = entry;
    return Subscription([weakList, weakEntry] {
      auto e = weakEntry.lock();
      if (!e) return;
      e->alive = false;
      if (auto l = weakList.lock()) std::erase(l->entries_, e);
    });
  }

  // Delivers `value` to the observers subscribed now.
  static void Notify(const std::shared_ptr<ObserverList>& list, const T& value) {
    if (list->completed_) return;
    auto keep = list;  // the owner may go away inside a handler
    const auto snapshot = list->entries_;
    for (const auto& entry : snapshot) {
      if (entry->alive && entry->observer.onNext) entry->observer.onNext(value);
    }
  }

  static void Complete(const std::shared_ptr<ObserverList>& list) {
    if (list->completed_) return;
    auto keep = list;
    list->completed_ = true;
    const auto snapshot = std::exchange(list->entries_, {});
    for (const auto& entry : snapshot) {
      if (!entry->alive) continue;
      entry->alive = false;
      if (entry->observer.onCompleted) entry->observer.onCompleted();
    }
  }

  bool HasObservers() const { return !entries_.empty(); }
  bool Completed() const { return completed_; }

 private:
  struct Entry {
    Observer<T> observer;
    bool alive;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  bool completed_ = false;
};

}  // namespace detail

template <class T>
class Subject {
 public:
  Subject() = default;
  // A copy is a new subject without observers; a move takes them along.
  Subject(const Subject&) : Subject() {}
  Subject(Subject&& other)
      : list_(std::exchange(other.list_, std::make_shared<detail::ObserverList<T>>())) {}
  Subject& operator=(const Subject&) = delete;
  Subject& operator=(Subject&&) = delete;

  void OnNext(const T& value) { detail::ObserverList<T>::Notify(list_, value); }
  // Tells every observer the stream has ended and lets them go; later values
  // are ignored and later subscribers are told at once.
  void OnCompleted() { detail::ObserverList<T>::Complete(list_); }
  bool HasObservers() const { return list_->HasObservers(); }
  bool IsCompleted() const { return list_->Completed(); }

  [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
    return detail::ObserverList<T>::Add(list_, std::move(observer));
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                       std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
  }

  // A view that can subscribe but not push. It stays valid after the subject
  // is gone (it then never emits).
  Observable<T> AsObservable() const {
    std::weak_ptr<detail::ObserverList<T>> weak = list_;
    return Observable<T>([weak](Observer<T> observer) -> Subscription {
      auto list = weak.lock();
      if (!list) return {};
      return detail::ObserverList<T>::Add(list, std::move(observer));
    });
  }
  operator Observable<T>() const { return AsObservable(); }  // NOLINT: implicit view

 private:
  std::shared_ptr<detail::ObserverList<T>> list_ = std::make_shared<detail::ObserverList<T>>();
};

}  // namespace platform

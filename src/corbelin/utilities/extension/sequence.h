#pragma once
// Sequences read front to back in passes. A pass is one enumerator: opened
// by Seq::GetEnumerator, advanced by MoveNext, released by Release on every
// exit. A sequence may produce its elements anew on each pass; restarting an
// enumerator in place is not supported (ask the sequence for a new pass).
//
// Release may fail. Our helpers release explicitly so such a failure reaches
// the caller; an enumerator destroyed unreleased (a pass abandoned while a
// failure unwinds) releases itself and drops any release failure, since the
// failure that is unwinding is the one that matters.

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"

namespace corbelin {

// [SECTION] Enumerator protocol

template <class T>
class IEnumerator {
 public:
  IEnumerator() = default;
  IEnumerator(const IEnumerator&) = delete;
  IEnumerator& operator=(const IEnumerator&) = delete;
  virtual ~IEnumerator() = default;

  // Advances to the next element. False once the pass is over, and on every
  // later call.
  virtual bool MoveNext() = 0;
  // The element of the last MoveNext that returned true.
  virtual const T& Current() const = 0;
  // Frees what the pass holds. Idempotent; may throw.
  virtual void Release() {}
  // Always fails with NotSupportedError: a pass cannot be restarted.
  void Reset() { throw NotSupportedError(); }
};

// Releases enumerators in the given order, attempting every one even when an
// earlier one fails; the first failure passes on after the rest.
template <class... E>
void ReleaseInOrder(E*... enumerators) {
  std::exception_ptr firstFailure;
  auto releaseOne = [&firstFailure](auto* e) {
    if (e == nullptr) return;
    try {
      e->Release();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  };
  (releaseOne(enumerators), ...);
  if (firstFailure) std::rethrow_exception(firstFailure);
}

namespace detail {

// Calls Release, dropping a failure. For destructors only.
template <class T>
void ReleaseQuietly(IEnumerator<T>* e) noexcept {
  if (e == nullptr) return;
  try {
    e->Release();
  } catch (...) {
  }
}

// Walks a container once, calling fn on each element, and fails with
// InvalidOperationError when fn changes the container's size. Indexed
// containers are walked by position and others stop before touching an
// iterator that the change may have invalidated.
template <class C, class F>
void GuardedWalk(C& container, F&& fn) {
  const auto startSize = std::size(container);
  if constexpr (std::ranges::random_access_range<C>) {
    for (std::size_t i = 0; i < startSize; ++i) {
      fn(container[i]);
      if (std::size(container) != startSize) throw InvalidOperationError(kCollectionModified);
    }
  } else {
    auto it = std::begin(container);
    const auto last = std::end(container);
    while (it != last) {
      fn(*it);
      if (std::size(container) != startSize) throw InvalidOperationError(kCollectionModified);
      ++it;
    }
  }
}

// One pass over a vector kept alive by the sequence.
template <class T>
class VectorEnumerator final : public IEnumerator<T> {
 public:
  explicit VectorEnumerator(std::shared_ptr<const std::vector<T>> values) : values_(std::move(values)) {}
  bool MoveNext() override {
    if (next_ >= values_->size()) return false;
    current_ = next_++;
    return true;
  }
  const T& Current() const override { return (*values_)[current_]; }

 private:
  std::shared_ptr<const std::vector<T>> values_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
};

// One pass over a container owned by the caller, read in its state at the
// pass. A change of its size during the pass fails the next advance.
template <class C>
class ViewEnumerator final : public IEnumerator<std::ranges::range_value_t<C>> {
 public:
  using T = std::ranges::range_value_t<C>;
  explicit ViewEnumerator(const C* container) : container_(container), size_(std::size(*container)) {}
  bool MoveNext() override {
    if (std::size(*container_) != size_) throw InvalidOperationError(kCollectionModified);
    if constexpr (std::ranges::random_access_range<const C>) {
      if (next_ >= size_) return false;
      current_ = next_++;
    } else {
      if (!started_) {
        started_ = true;
        it_ = std::begin(*container_);
      } else if (it_ != std::end(*container_)) {
        ++it_;
      }
      if (it_ == std::end(*container_)) return false;
    }
    return true;
  }
  const T& Current() const override {
    if constexpr (std::ranges::random_access_range<const C>) {
      return (*container_)[current_];
    } else {
      return *it_;
    }
  }

 private:
  const C* container_;
  std::size_t size_;
  std::size_t next_ = 0;
  std::size_t current_ = 0;
  bool started_ = false;
  std::ranges::iterator_t<const C> it_{};
};

// Owns an open enumerator for range-for; releases it when the loop is left.
template <class T>
struct PassHolder {
  std::unique_ptr<IEnumerator<T>> enumerator;
  ~PassHolder() { ReleaseQuietly(enumerator.get()); }
};

}  // namespace detail

// [SECTION] Seq

// A re-iterable sequence: every GetEnumerator opens a new, independent pass.
// Copies share the way passes are made, so copying a Seq is cheap.
template <class T>
class Seq {
 public:
  using value_type = T;
  using Opener = std::function<std::unique_ptr<IEnumerator<T>>()>;

  // The empty sequence.
  Seq() : Seq(std::vector<T>{}) {}
  // A sequence whose passes are the enumerators `open` makes.
  explicit Seq(Opener open) : open_(std::make_shared<const Opener>(std::move(open))) {}
  // A sequence over its own copy of the values.
  Seq(std::vector<T> values) : Seq(FromShared(std::make_shared<const std::vector<T>>(std::move(values)))) {}
  Seq(std::initializer_list<T> values) : Seq(std::vector<T>(values)) {}

  // A sequence over a copy of any range's elements, taken now.
  template <std::ranges::input_range R>
  static Seq Copy(R&& range) {
    return Seq(std::vector<T>(std::ranges::begin(range), std::ranges::end(range)));
  }
  // A live sequence over a container the caller keeps alive: each pass
  // reads it in its state at that pass.
  template <std::ranges::forward_range C>
  static Seq View(const C& container) {
    const C* pointer = &container;
    return Seq(Opener([pointer] { return std::make_unique<detail::ViewEnumerator<C>>(pointer); }));
  }

  // Opens a new pass.
  std::unique_ptr<IEnumerator<T>> GetEnumerator() const { return (*open_)(); }

  // One pass at call time into a new vector.
  std::vector<T> ToList() const;

  // Range-for support. The pass is released when the loop is left; a
  // release failure there is dropped, so code that must see it walks with
  // an explicit enumerator instead.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    const T& operator*() const { return holder_->enumerator->Current(); }
    const T* operator->() const { return &holder_->enumerator->Current(); }
    Iterator& operator++() {
      if (!holder_->enumerator->MoveNext()) holder_.reset();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.holder_ == nullptr; }

   private:
    friend class Seq;
    explicit Iterator(std::shared_ptr<detail::PassHolder<T>> holder) : holder_(std::move(holder)) {}
    std::shared_ptr<detail::PassHolder<T>> holder_;
  };
  Iterator begin() const {
    auto holder = std::make_shared<detail::PassHolder<T>>();
    holder->enumerator = GetEnumerator();
    if (!holder->enumerator->MoveNext()) return Iterator();
    return Iterator(std::move(holder));
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  static Seq FromShared(std::shared_ptr<const std::vector<T>> values) {
    return Seq(Opener([values] { return std::make_unique<detail::VectorEnumerator<T>>(values); }));
  }

  std::shared_ptr<const Opener> open_;
};

// [SECTION] Passes and conversions

template <class S>
struct IsSeq : std::false_type {};
template <class T>
struct IsSeq<Seq<T>> : std::true_type {};
template <class S>
inline constexpr bool kIsSeq = IsSeq<std::remove_cvref_t<S>>::value;

// The element type of a Seq or of a range.
template <class S>
struct SeqElement {
  using type = std::ranges::range_value_t<std::remove_cvref_t<S>>;
};
template <class T>
struct SeqElement<Seq<T>> {
  using type = T;
};
template <class S>
using SeqElementT = typename SeqElement<std::remove_cvref_t<S>>::type;

// A Seq stays as it is; any other range is copied now into a new Seq.
template <class S>
Seq<SeqElementT<S>> ToSeq(S&& source) {
  if constexpr (kIsSeq<S>) {
    return source;
  } else {
    return Seq<SeqElementT<S>>::Copy(source);
  }
}

// One pass over a Seq, calling fn on each element. The enumerator is
// released on every exit; a release failure after a normal end passes on.
template <class T, class F>
void WalkPass(const Seq<T>& sequence, F&& fn) {
  auto enumerator = sequence.GetEnumerator();
  try {
    while (enumerator->MoveNext()) fn(enumerator->Current());
  } catch (...) {
    detail::ReleaseQuietly(enumerator.get());
    throw;
  }
  enumerator->Release();
}

// One walk over a Seq (one pass) or a container (guarded walk).
template <class S, class F>
void Walk(S&& source, F&& fn) {
  if constexpr (kIsSeq<S>) {
    WalkPass(source, std::forward<F>(fn));
  } else {
    detail::GuardedWalk(source, std::forward<F>(fn));
  }
}

template <class T>
std::vector<T> Seq<T>::ToList() const {
  std::vector<T> result;
  WalkPass(*this, [&result](const T& value) { result.push_back(value); });
  return result;
}

}  // namespace corbelin

#pragma once
// Writing lazy members: a sequence whose every pass runs a fresh "walk"
// object made from the member's kept arguments.
//
//   struct Walk {
//     std::optional<T> Next();  // the next element, or none at the end
//     void Release();           // frees what the walk holds; idempotent
//   };
//   Seq<T> result = MakeLazySeq<T>([kept...] { return Walk{kept...}; });
//
// The walk is made when the pass is opened and asked for its first element at
// the first advance, so a walk that opens its inputs in Next opens them only
// then. Each element is made once, at the advance that yields it. The pass
// releases the walk at its end, when it is released early, and when a failure
// passes through an advance (then a release failure is dropped in favour of
// the first one); a finished pass reports the end on every later advance.
//
// PassOver holds one enumerator of an input for a walk.

#include <memory>
#include <optional>
#include <utility>

#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

namespace detail {

template <class T, class Walk>
class WalkEnumerator final : public IEnumerator<T> {
 public:
  explicit WalkEnumerator(Walk walk) : walk_(std::move(walk)) {}
  ~WalkEnumerator() override {
    if (released_) return;
    try {
      walk_.Release();
    } catch (...) {
    }
  }

  bool MoveNext() override {
    if (done_) return false;
    try {
      std::optional<T> next = walk_.Next();
      if (!next) {
        done_ = true;
        ReleaseWalk();
        return false;
      }
      current_.reset();
      current_.emplace(std::move(*next));
      return true;
    } catch (...) {
      done_ = true;
      try {
        ReleaseWalk();
      } catch (...) {
      }
      throw;
    }
  }
  const T& Current() const override { return *current_; }
  void Release() override {
    done_ = true;
    ReleaseWalk();
  }

 private:
  void ReleaseWalk() {
    if (released_) return;
    released_ = true;
    walk_.Release();
  }

  Walk walk_;
  std::optional<T> current_;
  bool done_ = false;
  bool released_ = false;
};

}  // namespace detail

template <class T, class MakeWalk>
Seq<T> MakeLazySeq(MakeWalk makeWalk) {
  using Walk = decltype(makeWalk());
  return Seq<T>(typename Seq<T>::Opener(
      [makeWalk = std::move(makeWalk)]() -> std::unique_ptr<IEnumerator<T>> {
        return std::make_unique<detail::WalkEnumerator<T, Walk>>(makeWalk());
      }));
}

// One pass over an input, opened on first use and released once.
template <class T>
class PassOver {
 public:
  PassOver() = default;
  explicit PassOver(Seq<T> source) : source_(std::move(source)) {}
  PassOver(PassOver&&) noexcept = default;
  PassOver& operator=(PassOver&&) noexcept = default;
  ~PassOver() { detail::ReleaseQuietly(enumerator_.get()); }

  // Opens the pass when it is not open yet, then advances it.
  bool MoveNext() {
    if (!enumerator_) enumerator_ = source_.GetEnumerator();
    return enumerator_->MoveNext();
  }
  const T& Current() const { return enumerator_->Current(); }
  bool IsOpen() const { return enumerator_ != nullptr; }
  // Releases an open pass; a later MoveNext opens a new one.
  void Release() {
    if (!enumerator_) return;
    std::unique_ptr<IEnumerator<T>> open = std::move(enumerator_);
    open->Release();
  }

 private:
  Seq<T> source_;
  std::unique_ptr<IEnumerator<T>> enumerator_;
};

}  // namespace corbelin

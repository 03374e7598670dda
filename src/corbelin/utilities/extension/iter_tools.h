#pragma once
// Zips of sequences. All are lazy: the call keeps its inputs and reads
// nothing; each pass over the result opens its own enumerators on the
// inputs at its first advance, walks them side by side, and releases them
// (last input first) when it ends, is abandoned or a failure passes through.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

inline constexpr std::string_view kNumberOfItemsDifferent = "The number of items is different";

namespace detail {

// One pass of a zip over Ts... inputs. Strict: every input is advanced at
// every step, and a step at which only some have an element fails.
template <bool Strict, class R, class Selector, class... Ts>
class ZipEnumerator final : public IEnumerator<R> {
 public:
  ZipEnumerator(std::tuple<Seq<Ts>...> inputs, std::shared_ptr<Selector> selector)
      : inputs_(std::move(inputs)), selector_(std::move(selector)) {}
  ~ZipEnumerator() override {
    try {
      ReleaseInputs();
    } catch (...) {
    }
  }

  bool MoveNext() override {
    if (done_) return false;
    try {
      if (!opened_) Open(std::index_sequence_for<Ts...>{});
      if (!Step(std::index_sequence_for<Ts...>{})) {
        done_ = true;
        ReleaseInputs();
        return false;
      }
      return true;
    } catch (...) {
      done_ = true;
      try {
        ReleaseInputs();
      } catch (...) {
      }
      throw;
    }
  }

  const R& Current() const override { return *current_; }

  void Release() override {
    done_ = true;
    ReleaseInputs();
  }

 private:
  template <std::size_t... I>
  void Open(std::index_sequence<I...>) {
    opened_ = true;
    // In input order; a failure leaves the ones opened so far to ReleaseInputs.
    ((std::get<I>(enumerators_) = std::get<I>(inputs_).GetEnumerator()), ...);
  }

  template <std::size_t... I>
  bool Step(std::index_sequence<I...>) {
    if constexpr (Strict) {
      const bool had[] = {std::get<I>(enumerators_)->MoveNext()...};  // in input order
      bool all = true;
      bool none = true;
      for (bool h : had) {
        all = all && h;
        none = none && !h;
      }
      if (none) return false;
      if (!all) {
        done_ = true;
        ReleaseInputs();
        throw InvalidOperationError(kNumberOfItemsDifferent);
      }
    } else {
      // Left to right, stopping at the first input without an element.
      if (!(std::get<I>(enumerators_)->MoveNext() && ...)) return false;
    }
    // Read the current elements in input order, then make the element once.
    std::tuple<const Ts&...> currents{std::get<I>(enumerators_)->Current()...};
    current_.reset();
    current_.emplace(std::apply(*selector_, currents));
    return true;
  }

  void ReleaseInputs() {
    if (released_ || !opened_) return;
    released_ = true;
    ReleaseReversed(std::index_sequence_for<Ts...>{});
  }

  template <std::size_t... I>
  void ReleaseReversed(std::index_sequence<I...>) {
    constexpr std::size_t n = sizeof...(Ts);
    ReleaseInOrder(std::get<n - 1 - I>(enumerators_).get()...);
  }

  std::tuple<Seq<Ts>...> inputs_;
  std::shared_ptr<Selector> selector_;
  std::tuple<std::unique_ptr<IEnumerator<Ts>>...> enumerators_;
  std::optional<R> current_;
  bool opened_ = false;
  bool released_ = false;
  bool done_ = false;
};

template <bool Strict, class R, class Selector, class... Ts>
Seq<R> MakeZip(Selector selector, Seq<Ts>... inputs) {
  auto shared = std::make_shared<Selector>(std::move(selector));
  std::tuple<Seq<Ts>...> kept{std::move(inputs)...};
  return Seq<R>(typename Seq<R>::Opener([shared, kept] {
    return std::make_unique<ZipEnumerator<Strict, R, Selector, Ts...>>(kept, shared);
  }));
}

template <class A, class B>
struct MakePair {
  Pair<A, B> operator()(const A& a, const B& b) const { return Pair<A, B>{a, b}; }
};

}  // namespace detail

class IterTools {
 public:
  // Lazy pairs (Item1 from `first`, Item2 from `second`), as long as the
  // shorter input. `second` is advanced only when `first` had an element.
  template <class First, class Second>
  static auto Zip(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return detail::MakeZip<false, Pair<A, B>>(detail::MakePair<A, B>{}, ToSeq(std::forward<First>(first)),
                                              ToSeq(std::forward<Second>(second)));
  }

  // Lazy resultSelector(a, b, c) per position, as long as the shortest
  // input; each input is advanced only when all before it had an element.
  // resultSelector runs once per yielded element, at the advance that
  // yields it.
  template <class First, class Second, class Third, class Selector>
  static auto Zip(First&& first, Second&& second, Third&& third, Selector resultSelector) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    using R = std::decay_t<std::invoke_result_t<Selector&, const A&, const B&, const C&>>;
    return detail::MakeZip<false, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                     ToSeq(std::forward<Second>(second)), ToSeq(std::forward<Third>(third)));
  }

  // Lazy pairs of two inputs that must have the same length. Both inputs
  // are advanced at every step; a step at which exactly one has an element
  // fails with InvalidOperationError "The number of items is different",
  // after both enumerators have been released.
  template <class First, class Second>
  static auto StrictZip(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return detail::MakeZip<true, Pair<A, B>>(detail::MakePair<A, B>{}, ToSeq(std::forward<First>(first)),
                                             ToSeq(std::forward<Second>(second)));
  }
};

}  // namespace corbelin

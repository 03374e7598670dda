#pragma once
// Iterator tools: zips of sequences under three end rules, cartesian
// products, integer ranges and repetitions. Every sequence member is lazy:
// the call keeps its inputs and reads nothing; each pass over the result
// opens its own enumerators on the inputs at its first advance and releases
// them when it ends, is abandoned or a failure passes through.
//
// End rules of the zips, per step:
//   shortest (Zip)        the two- and three-input forms advance each input
//                         only while the ones before it had an element; the
//                         array form advances every input; any input
//                         without an element ends the pass;
//   strict (StrictZip)    every input is advanced; some but not all having an
//                         element fails with "The number of items is
//                         different", after the enumerators are released;
//   longest (ZipLongest)  every input is advanced; while any has an element
//                         the step yields, with the element type's default
//                         value for the inputs that have ended.
// The two- and three-input forms release their enumerators last input
// first, attempting every release; the array forms release them in input
// order and stop at the first release that fails. An array form given no
// inputs yields nothing.

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/lazy_sequence.h"
#include "corbelin/utilities/extension/list_extensions.h"
#include "corbelin/utilities/extension/pair.h"
#include "corbelin/utilities/extension/sequence.h"

namespace corbelin {

inline constexpr std::string_view kNumberOfItemsDifferent = "The number of items is different";

namespace detail {

enum class ZipRule { Shortest, Strict, Longest };

// One pass of a zip over Ts... inputs.
template <ZipRule Rule, class R, class Selector, class... Ts>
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
    if constexpr (Rule == ZipRule::Shortest) {
      // Left to right, stopping at the first input without an element.
      if (!(std::get<I>(enumerators_)->MoveNext() && ...)) return false;
    } else {
      const bool had[] = {std::get<I>(enumerators_)->MoveNext()...};  // every input, in input order
      bool all = true;
      bool none = true;
      for (bool h : had) {
        all = all && h;
        none = none && !h;
      }
      if (none) return false;
      if constexpr (Rule == ZipRule::Strict) {
        if (!all) {
          done_ = true;
          ReleaseInputs();
          throw InvalidOperationError(kNumberOfItemsDifferent);
        }
      } else {
        // Longest: the ended inputs give their element type's default.
        std::tuple<Ts...> values{had[I] ? std::get<I>(enumerators_)->Current() : Ts{}...};
        current_.reset();
        current_.emplace(std::apply(*selector_, values));
        return true;
      }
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

template <ZipRule Rule, class R, class Selector, class... Ts>
Seq<R> MakeZip(Selector selector, Seq<Ts>... inputs) {
  auto shared = std::make_shared<Selector>(std::move(selector));
  std::tuple<Seq<Ts>...> kept{std::move(inputs)...};
  return Seq<R>(typename Seq<R>::Opener([shared, kept] {
    return std::make_unique<ZipEnumerator<Rule, R, Selector, Ts...>>(kept, shared);
  }));
}

template <class A, class B>
struct MakePair {
  Pair<A, B> operator()(const A& a, const B& b) const { return Pair<A, B>{a, b}; }
};
template <class A, class B, class C>
struct MakeTriple {
  Triple<A, B, C> operator()(const A& a, const B& b, const C& c) const { return Triple<A, B, C>{a, b, c}; }
};

template <class S, class... Args>
using SelectorResult = std::decay_t<std::invoke_result_t<S&, const Args&...>>;

}  // namespace detail

class IterTools {
  template <class F, class... Inputs>
  static constexpr bool kSelects = std::is_invocable_v<F&, const SeqElementT<Inputs>&...>;

 public:
  // [SECTION] Zip: the shortest input ends the pass

  // Pairs (Item1 from `first`, Item2 from `second`).
  template <class First, class Second>
  static auto Zip(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return detail::MakeZip<detail::ZipRule::Shortest, Pair<A, B>>(
        detail::MakePair<A, B>{}, ToSeq(std::forward<First>(first)), ToSeq(std::forward<Second>(second)));
  }

  // resultSelector(a, b) per position; `second` is advanced only when `first` had an element.
  template <class First, class Second, class Selector>
    requires kSelects<Selector, First, Second>
  static auto Zip(First&& first, Second&& second, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>>;
    return detail::MakeZip<detail::ZipRule::Shortest, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                         ToSeq(std::forward<Second>(second)));
  }

  // Triples.
  template <class First, class Second, class Third>
    requires(!kSelects<Third, First, Second>)
  static auto Zip(First&& first, Second&& second, Third&& third) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    return Zip(std::forward<First>(first), std::forward<Second>(second), std::forward<Third>(third),
               detail::MakeTriple<A, B, C>{});
  }

  // resultSelector(a, b, c) per position; each input is advanced only when
  // all before it had an element. resultSelector runs once per yielded
  // element, at the advance that yields it.
  template <class First, class Second, class Third, class Selector>
  static auto Zip(First&& first, Second&& second, Third&& third, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>, SeqElementT<Third>>;
    return detail::MakeZip<detail::ZipRule::Shortest, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                         ToSeq(std::forward<Second>(second)),
                                                         ToSeq(std::forward<Third>(third)));
  }

  // Arrays of one element per input; every input is advanced at every step.
  template <class T>
  static Seq<std::vector<T>> Zip(std::vector<Seq<T>> enumerables) {
    return ArrayZip<detail::ZipRule::Shortest>(std::move(enumerables));
  }

  // [SECTION] StrictZip: the inputs must have the same length

  template <class First, class Second>
  static auto StrictZip(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return detail::MakeZip<detail::ZipRule::Strict, Pair<A, B>>(
        detail::MakePair<A, B>{}, ToSeq(std::forward<First>(first)), ToSeq(std::forward<Second>(second)));
  }

  template <class First, class Second, class Selector>
    requires kSelects<Selector, First, Second>
  static auto StrictZip(First&& first, Second&& second, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>>;
    return detail::MakeZip<detail::ZipRule::Strict, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                       ToSeq(std::forward<Second>(second)));
  }

  template <class First, class Second, class Third>
    requires(!kSelects<Third, First, Second>)
  static auto StrictZip(First&& first, Second&& second, Third&& third) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    return StrictZip(std::forward<First>(first), std::forward<Second>(second), std::forward<Third>(third),
                     detail::MakeTriple<A, B, C>{});
  }

  template <class First, class Second, class Third, class Selector>
  static auto StrictZip(First&& first, Second&& second, Third&& third, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>, SeqElementT<Third>>;
    return detail::MakeZip<detail::ZipRule::Strict, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                       ToSeq(std::forward<Second>(second)),
                                                       ToSeq(std::forward<Third>(third)));
  }

  template <class T>
  static Seq<std::vector<T>> StrictZip(std::vector<Seq<T>> enumerables) {
    return ArrayZip<detail::ZipRule::Strict>(std::move(enumerables));
  }

  // [SECTION] ZipLongest: runs to the end of the longest input

  template <class First, class Second>
  static auto ZipLongest(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return ZipLongest(std::forward<First>(first), std::forward<Second>(second), detail::MakePair<A, B>{});
  }

  template <class First, class Second, class Selector>
    requires kSelects<Selector, First, Second>
  static auto ZipLongest(First&& first, Second&& second, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>>;
    return detail::MakeZip<detail::ZipRule::Longest, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                        ToSeq(std::forward<Second>(second)));
  }

  template <class First, class Second, class Third>
    requires(!kSelects<Third, First, Second>)
  static auto ZipLongest(First&& first, Second&& second, Third&& third) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    return ZipLongest(std::forward<First>(first), std::forward<Second>(second), std::forward<Third>(third),
                      detail::MakeTriple<A, B, C>{});
  }

  template <class First, class Second, class Third, class Selector>
  static auto ZipLongest(First&& first, Second&& second, Third&& third, Selector resultSelector) {
    using R = detail::SelectorResult<Selector, SeqElementT<First>, SeqElementT<Second>, SeqElementT<Third>>;
    return detail::MakeZip<detail::ZipRule::Longest, R>(std::move(resultSelector), ToSeq(std::forward<First>(first)),
                                                        ToSeq(std::forward<Second>(second)),
                                                        ToSeq(std::forward<Third>(third)));
  }

  template <class T>
  static Seq<std::vector<T>> ZipLongest(std::vector<Seq<T>> enumerables) {
    return ArrayZip<detail::ZipRule::Longest>(std::move(enumerables));
  }

  // [SECTION] Enumerator operations of the array forms (at once)

  // Opens one enumerator per sequence, in order. When one fails to open,
  // those opened before it are released and the failure passes on.
  template <class T>
  static std::vector<std::unique_ptr<IEnumerator<T>>> GetEnumerators(const std::vector<Seq<T>>& enumerables) {
    std::vector<std::unique_ptr<IEnumerator<T>>> enumerators;
    enumerators.reserve(enumerables.size());
    try {
      for (const Seq<T>& sequence : enumerables) enumerators.push_back(sequence.GetEnumerator());
    } catch (...) {
      for (auto& opened : enumerators) detail::ReleaseQuietly(opened.get());
      throw;
    }
    return enumerators;
  }

  // Advances every enumerator once, in order, never stopping early.
  template <class T>
  static std::vector<bool> MoveNexts(const std::vector<std::unique_ptr<IEnumerator<T>>>& enumerators) {
    std::vector<bool> answers;
    answers.reserve(enumerators.size());
    for (const auto& enumerator : enumerators) answers.push_back(enumerator->MoveNext());
    return answers;
  }

  // A new array of the current elements, in order.
  template <class T>
  static std::vector<T> GetCurrents(const std::vector<std::unique_ptr<IEnumerator<T>>>& enumerators) {
    std::vector<T> currents;
    currents.reserve(enumerators.size());
    for (const auto& enumerator : enumerators) currents.push_back(enumerator->Current());
    return currents;
  }

  // The current element when `hasValue`; otherwise T's default, without
  // touching the enumerator (which may be missing or never advanced).
  template <class T>
  static T GetCurrentOrDefault(const IEnumerator<T>* enumerator, bool hasValue) {
    return hasValue ? enumerator->Current() : T{};
  }

  // Releases every enumerator in order; the first release that fails stops
  // it, leaving the later ones unreleased, and the failure passes on.
  template <class T>
  static void Dispose(std::vector<std::unique_ptr<IEnumerator<T>>>& enumerators) {
    ListExtensions::ForEach(enumerators, [](const std::unique_ptr<IEnumerator<T>>& e) { e->Release(); });
  }

  // [SECTION] Product: every combination, the last input varying fastest

  // resultSelector(a, b) for each a of `first` and each b of `second`;
  // `second` is walked anew for every a.
  template <class First, class Second, class Selector>
    requires kSelects<Selector, First, Second>
  static auto Product(First&& first, Second&& second, Selector resultSelector) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using R = detail::SelectorResult<Selector, A, B>;
    struct Walk2 {
      PassOver<A> outer;
      Seq<B> innerSource;
      Selector selector;
      PassOver<B> inner;
      bool haveOuter = false;
      std::optional<R> Next() {
        while (true) {
          if (haveOuter && inner.MoveNext()) return selector(outer.Current(), inner.Current());
          if (haveOuter) inner.Release();
          if (!outer.MoveNext()) return std::nullopt;
          haveOuter = true;
          inner = PassOver<B>(innerSource);
        }
      }
      void Release() { ReleaseInOrder(&inner, &outer); }
    };
    Seq<A> a = ToSeq(std::forward<First>(first));
    Seq<B> b = ToSeq(std::forward<Second>(second));
    return MakeLazySeq<R>([a, b, resultSelector] { return Walk2{PassOver<A>(a), b, resultSelector, {}}; });
  }

  template <class First, class Second>
    requires(kIsSeq<Second> || std::ranges::input_range<Second>)
  static auto Product(First&& first, Second&& second) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    return Product(std::forward<First>(first), std::forward<Second>(second), detail::MakePair<A, B>{});
  }

  // resultSelector(a, b, c); `second` is walked anew for every a, `third`
  // for every (a, b).
  template <class First, class Second, class Third, class Selector>
  static auto Product(First&& first, Second&& second, Third&& third, Selector resultSelector) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    using R = detail::SelectorResult<Selector, A, B, C>;
    struct Walk3 {
      PassOver<A> outer;
      Seq<B> middleSource;
      Seq<C> innerSource;
      Selector selector;
      PassOver<B> middle;
      PassOver<C> inner;
      bool haveOuter = false;
      bool haveMiddle = false;
      std::optional<R> Next() {
        while (true) {
          if (haveMiddle && inner.MoveNext()) return selector(outer.Current(), middle.Current(), inner.Current());
          if (haveMiddle) {
            inner.Release();
            haveMiddle = false;
          }
          if (haveOuter && middle.MoveNext()) {
            haveMiddle = true;
            inner = PassOver<C>(innerSource);
            continue;
          }
          if (haveOuter) middle.Release();
          if (!outer.MoveNext()) return std::nullopt;
          haveOuter = true;
          middle = PassOver<B>(middleSource);
        }
      }
      void Release() { ReleaseInOrder(&inner, &middle, &outer); }
    };
    Seq<A> a = ToSeq(std::forward<First>(first));
    Seq<B> b = ToSeq(std::forward<Second>(second));
    Seq<C> c = ToSeq(std::forward<Third>(third));
    return MakeLazySeq<R>([a, b, c, resultSelector] { return Walk3{PassOver<A>(a), b, c, resultSelector, {}, {}}; });
  }

  template <class First, class Second, class Third>
    requires(!kSelects<Third, First, Second>)
  static auto Product(First&& first, Second&& second, Third&& third) {
    using A = SeqElementT<First>;
    using B = SeqElementT<Second>;
    using C = SeqElementT<Third>;
    return Product(std::forward<First>(first), std::forward<Second>(second), std::forward<Third>(third),
                   detail::MakeTriple<A, B, C>{});
  }

  // Arrays of one element per input, from copies of the inputs read at the
  // first advance of each pass. No inputs give one empty array.
  template <class T>
  static Seq<std::vector<T>> Product(std::vector<Seq<T>> enumerables);

  // Product over `repeat` entries that are all `enumerable` (read once per entry).
  template <class Source>
  static Seq<std::vector<SeqElementT<Source>>> Product(Source&& enumerable, int repeat);

  // [SECTION] Range and Repeat

  static Seq<int> Range(int stop) { return Range(0, stop); }
  // start, start + 1, ... up to stop - 1.
  static Seq<int> Range(int start, int stop) {
    struct RangeWalk {
      int next;
      int stop;
      std::optional<int> Next() {
        if (next >= stop) return std::nullopt;
        return next++;
      }
      void Release() {}
    };
    return MakeLazySeq<int>([start, stop] { return RangeWalk{start, stop}; });
  }

  // `count` elements per pass, each a new call of itemFactory made at the
  // advance that yields it.
  template <class Factory>
    requires(!std::is_void_v<std::invoke_result_t<Factory&>>)
  static auto Repeat(Factory itemFactory, int count) {
    using T = std::decay_t<std::invoke_result_t<Factory&>>;
    struct RepeatWalk {
      Factory factory;
      int countdown;
      std::optional<T> Next() {
        if (countdown-- <= 0) return std::nullopt;
        return factory();
      }
      void Release() {}
    };
    return MakeLazySeq<T>([itemFactory, count] { return RepeatWalk{itemFactory, count}; });
  }

  // Calls action `count` times before returning.
  template <class Action>
    requires std::is_void_v<std::invoke_result_t<Action&>>
  static void Repeat(Action&& action, int count) {
    while (count >= 1) {
      action();
      --count;
    }
  }

 private:
  template <detail::ZipRule Rule, class T>
  static Seq<std::vector<T>> ArrayZip(std::vector<Seq<T>> enumerables);
};

// [SECTION] Array forms

template <detail::ZipRule Rule, class T>
Seq<std::vector<T>> IterTools::ArrayZip(std::vector<Seq<T>> enumerables) {
  struct ArrayWalk {
    std::vector<Seq<T>> inputs;
    std::vector<std::unique_ptr<IEnumerator<T>>> enumerators;
    bool opened = false;
    bool disposed = false;
    std::optional<std::vector<T>> Next() {
      if (inputs.empty()) return std::nullopt;
      if (!opened) {
        opened = true;
        enumerators = GetEnumerators(inputs);
      }
      const std::vector<bool> flags = MoveNexts(enumerators);
      const bool all = std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
      const bool any = std::any_of(flags.begin(), flags.end(), [](bool f) { return f; });
      if constexpr (Rule == detail::ZipRule::Longest) {
        if (!any) return std::nullopt;
        std::vector<T> slots;
        slots.reserve(enumerators.size());
        for (std::size_t i = 0; i < enumerators.size(); ++i) {
          slots.push_back(GetCurrentOrDefault<T>(enumerators[i].get(), flags[i]));
        }
        return slots;
      } else {
        if (all) return GetCurrents(enumerators);
        if (Rule == detail::ZipRule::Strict && any) {
          Release();
          throw InvalidOperationError(kNumberOfItemsDifferent);
        }
        return std::nullopt;
      }
    }
    void Release() {
      if (!opened || disposed) return;
      disposed = true;
      Dispose(enumerators);
    }
  };
  return MakeLazySeq<std::vector<T>>([inputs = std::move(enumerables)] { return ArrayWalk{inputs, {}}; });
}

template <class T>
Seq<std::vector<T>> IterTools::Product(std::vector<Seq<T>> enumerables) {
  struct OdometerWalk {
    std::vector<Seq<T>> inputs;
    std::vector<Seq<T>> copies;
    std::vector<std::unique_ptr<IEnumerator<T>>> enumerators;
    bool started = false;
    bool done = false;
    bool disposed = false;
    std::optional<std::vector<T>> Next() {
      if (done) return std::nullopt;
      if (!started) {
        started = true;
        for (const Seq<T>& input : inputs) copies.emplace_back(input.ToList());  // read before any is opened
        if (copies.empty()) {
          done = true;
          return std::vector<T>{};
        }
        enumerators = GetEnumerators(copies);
        const std::vector<bool> flags = MoveNexts(enumerators);
        if (!std::all_of(flags.begin(), flags.end(), [](bool f) { return f; })) return std::nullopt;
        return GetCurrents(enumerators);
      }
      for (std::size_t i = enumerators.size(); i-- > 0;) {
        if (enumerators[i]->MoveNext()) return GetCurrents(enumerators);
        enumerators[i]->Release();
        if (i == 0) return std::nullopt;
        enumerators[i] = copies[i].GetEnumerator();
        enumerators[i]->MoveNext();
      }
      return std::nullopt;
    }
    void Release() {
      if (disposed) return;
      disposed = true;
      Dispose(enumerators);
    }
  };
  return MakeLazySeq<std::vector<T>>([inputs = std::move(enumerables)] { return OdometerWalk{inputs, {}, {}}; });
}

template <class Source>
Seq<std::vector<SeqElementT<Source>>> IterTools::Product(Source&& enumerable, int repeat) {
  using T = SeqElementT<Source>;
  // The entries are made now; each is read into its own copy at every pass.
  std::vector<Seq<T>> entries(static_cast<std::size_t>(std::max(repeat, 0)), ToSeq(std::forward<Source>(enumerable)));
  return Product(std::move(entries));
}

}  // namespace corbelin

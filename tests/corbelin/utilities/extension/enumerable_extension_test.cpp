/*
 * Exercises the sequence helpers: walking, splitting, snapshots, random picks, and sequences made
 * by numbering, repeating or cycling. Instrumented sources write each open, advance and release
 * into a shared journal, which lets the tests check the order of effects as well as the elements.
 * Results are often lazy, so calling ToList twice on one object starts two passes, and several
 * tests compare those passes. The random tests use a fixture that seeds the global generators
 * first.
 */
#include "corbelin/utilities/extension/enumerable_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"
#include "corbelin/utilities/extension/tuple_extensions.h"

namespace corbelin {
namespace {

using testing::Instrumented;
using testing::Journal;

TEST(EnumerableExtensionTest, ForEachMakesOnePassAndReleasesItOnFailure) {
  auto journal = std::make_shared<Journal>();
  std::vector<int> seen;
  EnumerableExtension::ForEach(Instrumented<int>("S", {1, 2}, journal), [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // Two elements take three advances, because the end is only found by an advance that returns
  // false.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.next", "S.next", "S.release"}));

  journal->events.clear();
  EXPECT_THROW(EnumerableExtension::ForEach(Instrumented<int>("S", {1, 2}, journal),
                                            [](int) { throw std::runtime_error("action"); }),
               std::runtime_error);
  // The action fails on the first element, so there is a single advance. The release is still
  // recorded, which shows that the pass is closed when an exception leaves the walk.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.release"}));

  std::map<int, int> dictionary = {{1, 1}, {2, 2}};
  // The action erases key 2 while the walk stands on key 1, and the walk reports the change as an
  // error.
  EXPECT_THROW(EnumerableExtension::ForEach(dictionary, [&](const auto&) { dictionary.erase(2); }),
               InvalidOperationError)
      << "a changed container fails the walk rather than reading freed memory";
}

TEST(EnumerableExtensionTest, SplitKeepsOrderAndDuplicates) {
  int calls = 0;
  const auto parts = EnumerableExtension::Split(std::vector<int>{1, 2, 2, 3, 4, 4}, [&calls](int v) {
    ++calls;
    return v % 2 == 0;
  });
  EXPECT_EQ(parts.Item1, (std::vector<int>{2, 2, 4, 4}));
  EXPECT_EQ(parts.Item2, (std::vector<int>{1, 3}));
  // One call per element for both halves together: six elements, six calls. A predicate with side
  // effects would otherwise see elements twice.
  EXPECT_EQ(calls, 6);

  const auto empty = EnumerableExtension::Split(Seq<int>{}, [](int) { return true; });
  EXPECT_TRUE(empty.Item1.empty());
  EXPECT_TRUE(empty.Item2.empty());
}

TEST(EnumerableExtensionTest, ToReadOnlyCollectionIsASnapshotThatCannotBeWritten) {
  std::vector<std::string> source = {"a", "b"};
  const auto readOnly = EnumerableExtension::ToReadOnlyCollection(source);
  source.push_back("c");
  source[0] = "z";
  EXPECT_EQ(readOnly.Count(), 2u);
  EXPECT_EQ(readOnly[0], "a");
  EXPECT_EQ(readOnly[1], "b");
  // This is checked at compile time: if indexing returned a mutable reference, the test would not
  // build.
  static_assert(!std::is_assignable_v<decltype(readOnly[0]), std::string>, "elements are read-only");
  EXPECT_THROW(readOnly[2], std::out_of_range);
}

TEST(TupleExtensionsTest, ForEachPassesTheFirstPartFirstInSequenceOrder) {
  std::vector<std::string> seen;
  const Seq<Pair<std::string, int>> pairs = {{"a", 1}, {"b", 2}};
  TupleExtensions::ForEach(pairs, [&seen](const std::string& key, int value) {
    seen.push_back(key + "=" + std::to_string(value));
  });
  const std::vector<std::pair<std::string, int>> standardPairs = {{"c", 3}};
  TupleExtensions::ForEach(standardPairs, [&seen](const std::string& key, int value) {
    seen.push_back(key + "=" + std::to_string(value));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2", "c=3"}));
}

// [SECTION] Walking, random order and picks

class EnumerableRandomTest : public ::testing::Test {
 protected:
  // The generators are global and keep their state between tests, so each test starts from fixed
  // seeds. That makes the random outcomes repeatable whatever ran before.
  void SetUp() override {
    platform::GuidSource::Global().Seed(99);
    platform::Random::Global().Seed(42);
  }
};

TEST(EnumerableExtensionTest, SafeForEachWalksACopyTakenFirst) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> visited;
  // The action erases from the very list being walked, which only works because the walk runs over
  // the copy. Each value is visited once and the original ends up empty.
  EnumerableExtension::SafeForEach(list, [&](int v) {
    visited.push_back(v);
    list.erase(std::find(list.begin(), list.end(), v));
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(list.empty());
}

TEST_F(EnumerableRandomTest, ShuffleAndSampleDrawANewOrderOnEveryPass) {
  const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
  const auto shuffled = EnumerableExtension::Shuffle(source);
  auto first = shuffled.ToList();
  auto second = shuffled.ToList();
  // Each ToList starts a new pass and shuffles again. Two passes could by chance agree on the
  // order of eight elements, so this relies on the fixed seeds of the fixture.
  EXPECT_NE(first, second);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, source);
  EXPECT_TRUE(EnumerableExtension::Shuffle(std::vector<int>{}).ToList().empty());
  EXPECT_EQ(EnumerableExtension::Shuffle(std::vector<int>{9}).ToList(), (std::vector<int>{9}));

  EXPECT_EQ(EnumerableExtension::Sample(source, 3).ToList().size(), 3u);
  EXPECT_TRUE(EnumerableExtension::Sample(source, 0).ToList().empty());
  EXPECT_TRUE(EnumerableExtension::Sample(source, -2).ToList().empty());
  // A sample size above the source size is cut to the source size. Sorting and comparing with the
  // source shows that no element is repeated or lost.
  auto all = EnumerableExtension::Sample(source, 20).ToList();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source);
  EXPECT_THROW(EnumerableExtension::Choice(std::vector<int>{}), InvalidOperationError);
  EXPECT_EQ(EnumerableExtension::Choice(std::vector<int>{5}), 5);
}

TEST_F(EnumerableRandomTest, WeightedChoicePicksByTheShareOfEachWeight) {
  // The draw lowered by each weight in turn: with weights 1, 2, 3 draws 0 ->
  // first, 1-2 -> second, 3-5 -> third. Counted over many draws.
  const std::vector<std::string> items = {"a", "b", "c"};
  std::map<std::string, int> counts;
  constexpr int kDraws = 30000;
  // The weights add up to 6, so the expected shares are 1/6, 2/6 and 3/6. Over 30000 draws the
  // standard deviation of a share is below 0.003, which leaves the 0.02 tolerance far from chance
  // failures.
  for (int i = 0; i < kDraws; ++i) ++counts[EnumerableExtension::Choice(items, std::vector<int>{1, 2, 3})];
  EXPECT_NEAR(counts["a"] / double(kDraws), 1.0 / 6, 0.02);
  EXPECT_NEAR(counts["b"] / double(kDraws), 2.0 / 6, 0.02);
  EXPECT_NEAR(counts["c"] / double(kDraws), 3.0 / 6, 0.02);

  for (int i = 0; i < 200; ++i) {
    EXPECT_NE(EnumerableExtension::Choice(items, std::vector<int>{1, 0, 1}), "b") << "a weight of 0 is never picked";
    EXPECT_NE(EnumerableExtension::Choice(items, std::vector<float>{0.5F, 0.0F, 2.5F}), "b");
    // The total comes from the weights, here 3, so the fourth element has no share and its
    // presence is no error.
    EXPECT_NE(EnumerableExtension::Choice(std::vector<std::string>{"a", "b", "c", "x"}, std::vector<int>{1, 1, 1}),
              "x")
        << "elements beyond the weights are never picked";
  }
  // With a total of zero there is no share to draw from, so the call fails instead of falling back
  // to some element.
  EXPECT_THROW(EnumerableExtension::Choice(items, std::vector<int>{0, 0, 0}), InvalidOperationError);
  EXPECT_THROW(EnumerableExtension::Choice(std::vector<int>{}, std::vector<int>{}), InvalidOperationError);
}

TEST_F(EnumerableRandomTest, WeightedChoiceFailsOnlyWhenTheDrawFallsPastTheElements) {
  // Fewer elements than weights: the share of the weight past the end fails
  // with the pairing's failure; draws inside the elements' shares succeed.
  int picked = 0;
  int uneven = 0;
  for (int i = 0; i < 400; ++i) {
    try {
      // The total is 2 but only the first half of it belongs to an element. About 200 of the 400
      // draws should pick 7 and about 200 should fail, so the bounds of 100 below are loose.
      EnumerableExtension::Choice(std::vector<int>{7}, std::vector<int>{1, 1});
      ++picked;
    } catch (const InvalidOperationError& e) {
      EXPECT_EQ(std::string(e.what()), "The number of items is different");
      ++uneven;
    }
  }
  EXPECT_GT(picked, 100);
  EXPECT_GT(uneven, 100);

  // A float draw that lands on the total picks the last positive weight
  // instead of failing.
  platform::Random::Global().Seed(1);
  // 1e-45F rounds to the smallest positive float, so the total is just two of the smallest steps.
  // Scaling a random fraction by it can round up to the total itself, and many draws make that
  // case come up.
  for (int i = 0; i < 2000; ++i) {
    EXPECT_NO_THROW(EnumerableExtension::Choice(std::vector<int>{1, 2, 3}, std::vector<float>{1e-45F, 0.0F, 1e-45F}));
  }
}

// [SECTION] Making sequences

TEST(EnumerableExtensionTest, EnumerateNumbersOnAcrossPasses) {
  const auto numbered = EnumerableExtension::Enumerate(std::vector<std::string>{"x", "y", "z"}, 5);
  using P = Pair<int, std::string>;
  // The counter lives in the returned sequence and is not reset by a new pass: three elements from
  // 5 end at 7, so the next pass begins at 8. The order of these two checks therefore matters.
  EXPECT_EQ(numbered.ToList(), (std::vector<P>{{5, "x"}, {6, "y"}, {7, "z"}}));
  EXPECT_EQ(numbered.ToList(), (std::vector<P>{{8, "x"}, {9, "y"}, {10, "z"}})) << "the counter is the result's";
  EXPECT_EQ(EnumerableExtension::Enumerate(std::vector<int>{4}).ToList(), (std::vector<Pair<int, int>>{{0, 4}}));
}

TEST(EnumerableExtensionTest, ToEnumerableOfAnItemAndOfTuples) {
  EXPECT_EQ(EnumerableExtension::ToEnumerable(std::string("one")).ToList(), (std::vector<std::string>{"one"}));
  const std::shared_ptr<int> absent;
  EXPECT_EQ(EnumerableExtension::ToEnumerable(absent).ToList().size(), 1u) << "an absent item too";

  const auto tuple = std::make_tuple(1, std::string("two"), 3.0);
  const auto untyped = EnumerableExtension::ToEnumerable(tuple).ToList();
  ASSERT_EQ(untyped.size(), 3u);
  // Without a type argument the elements come out as std::any, and any_cast has to name the exact
  // stored type, here std::string.
  EXPECT_EQ(std::any_cast<std::string>(untyped[1]), "two");
  EXPECT_TRUE(EnumerableExtension::ToEnumerable(std::tuple<>()).ToList().empty());
  EXPECT_EQ(EnumerableExtension::ToEnumerable<int>(std::make_tuple(1, 2)).ToList(), (std::vector<int>{1, 2}));
  EXPECT_EQ(EnumerableExtension::ToEnumerable(std::make_pair(1, 'c')).ToList().size(), 2u);

  // A typed pass fails when it reaches an element of another type.
  auto pass = EnumerableExtension::ToEnumerable<int>(std::make_tuple(1, std::string("x"))).GetEnumerator();
  EXPECT_TRUE(pass->MoveNext());
  EXPECT_THROW(pass->MoveNext(), InvalidCastError);
}

TEST(EnumerableExtensionTest, RepeatAndCycle) {
  const auto three = EnumerableExtension::Repeat(std::string("ab"), 3);
  EXPECT_EQ(three.ToList(), (std::vector<std::string>{"ab", "ab", "ab"}));
  EXPECT_EQ(three.ToList().size(), 3u) << "every pass repeats again";
  EXPECT_TRUE(EnumerableExtension::Repeat(1, -1).ToList().empty());

  auto journal = std::make_shared<Journal>();
  const auto cycled = EnumerableExtension::Cycle(Instrumented<std::string>("S", {"a", "b"}, journal));
  // The cycle itself has no end, so Take has to bound it before ToList. Seven elements from a
  // source of two need a fourth sweep, yet the journal shows one open; the later sweeps must come
  // from remembered elements.
  EXPECT_EQ(seq::Take(cycled, 7).ToList(), (std::vector<std::string>{"a", "b", "a", "b", "a", "b", "a"}));
  EXPECT_EQ(journal->Count("S.open"), 1) << "the source is read once per pass";
  EXPECT_EQ(journal->Count("S.release"), 1);
  // An empty source ends the cycle at once, since there is nothing to repeat and a sweep could
  // never yield.
  EXPECT_TRUE(EnumerableExtension::Cycle(std::vector<int>{}).ToList().empty());

  // Stopping in the first sweep releases the source.
  journal->events.clear();
  auto pass = cycled.GetEnumerator();
  // One step leaves the source open in the middle of its first sweep, so Release has to pass the
  // release on to it.
  pass->MoveNext();
  pass->Release();
  EXPECT_EQ(journal->events.back(), "S.release");
}

}  // namespace
}  // namespace corbelin

/*
 * Checks random picks, shuffles, insertion by index and predicate search on lists, with the weight
 * on empty, short and out-of-range input. The fixture reseeds two process-wide generators before
 * each test. Tests about chance either count many draws through Tally and compare shares within a
 * tolerance, or sort the result so that only its contents matter. Where the way a source is read
 * matters, a journal records each step of the walk.
 */
#include "corbelin/utilities/extension/list_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

class ListExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both generators are global state, so draws made by an earlier test would otherwise shift the
    // numbers seen by the next one.
    platform::GuidSource::Global().Seed(1234);
    platform::Random::Global().Seed(5678);
  }

  // Counts how often each value comes up. A value that was never drawn has no entry, so at()
  // throws for it, while count() gives 0.
  template <class F>
  static std::map<std::string, int> Tally(int draws, F&& pick) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[pick()];
    return counts;
  }
};

constexpr int kDraws = 30000;
// With 30000 draws and a share near one half, the standard error is about 0.003. This margin is
// roughly seven times that, yet far below the gap between 1/2 and 2/3 that tells picking by value
// from picking by position.
constexpr double kTolerance = 0.02;

TEST_F(ListExtensionTest, PickRandomChoosesByPosition) {
  const std::vector<std::string> source = {"a", "a", "b"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::PickRandom(source); });
  // "a" fills two of the three positions, so a pick by position gives 2/3. A pick among distinct
  // values would give 1/2.
  EXPECT_NEAR(counts.at("a") / double(kDraws), 2.0 / 3.0, kTolerance);
  EXPECT_EQ(ListExtension::PickRandom(std::vector<std::string>{"only"}), "only");
}

TEST_F(ListExtensionTest, PickRandomReadsTheSourceOnceAndFailsWhenEmpty) {
  auto journal = std::make_shared<testing::Journal>();
  const Seq<int> source = testing::Instrumented<int>("S", {1, 2, 3}, journal);
  const int picked = ListExtension::PickRandom(source);
  EXPECT_TRUE(picked >= 1 && picked <= 3);
  // Three elements need four advances, the last one finding the end. A single open shows that the
  // size is not taken in a separate pass.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.next", "S.next", "S.next",
                                                       "S.release"}));
  try {
    ListExtension::PickRandom(std::vector<int>{});
    FAIL() << "expected a failure";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no elements");
  }
}

TEST_F(ListExtensionTest, PickRandomOrDefaultChoosesAmongDistinctValues) {
  const std::vector<std::string> source = {"a", "a", "b"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::PickRandomOrDefault(source, std::string("d")); });
  EXPECT_EQ(counts.count("d"), 0u) << "the default is never picked from a non-empty source";
  // The same source as in the positional test, but the two equal "a" entries count as one
  // candidate, so "a" and "b" each get half.
  EXPECT_NEAR(counts.at("a") / double(kDraws), 0.5, kTolerance);
  EXPECT_EQ(ListExtension::PickRandomOrDefault(std::vector<std::string>{}, std::string("d")), "d");
}

TEST_F(ListExtensionTest, RandomElementDrawsEveryPosition) {
  const std::vector<std::string> list = {"x", "y", "z"};
  const auto counts = Tally(kDraws, [&] { return ListExtension::RandomElement(list); });
  for (const auto& value : list) EXPECT_NEAR(counts.at(value) / double(kDraws), 1.0 / 3.0, kTolerance);
  EXPECT_EQ(ListExtension::RandomElement(std::vector<int>{4}), 4);
  EXPECT_THROW(ListExtension::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST_F(ListExtensionTest, TryInsertInsertsInRangeAndAppendsOtherwise) {
  struct Case {
    int index;
    std::vector<int> expected;
  };
  // Index 3 equals the size and appends, as do 7, past the end, and -1. A bad index neither fails
  // nor drops the value.
  const std::vector<Case> cases = {
      {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {2, {1, 2, 9, 3}},
      {3, {1, 2, 3, 9}}, {7, {1, 2, 3, 9}}, {-1, {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    std::vector<int> list = {1, 2, 3};
    ListExtension::TryInsert(list, 9, c.index);
    EXPECT_EQ(list, c.expected) << "index " << c.index;
  }
  std::vector<int> empty;
  ListExtension::TryInsert(empty, 9, 0);
  EXPECT_EQ(empty, (std::vector<int>{9}));
}

TEST_F(ListExtensionTest, ShuffleAndCountedPicksDrawAnewOnEachPass) {
  const std::vector<std::string> source = {"a", "b", "c", "d", "e"};
  const auto shuffled = ListExtension::ShuffleSource(source);
  // One sequence object is walked twice, and each walk must produce its own order. Two independent
  // orders of five elements agree once in 120, so this check relies on repeatable draws.
  EXPECT_NE(shuffled.ToList(), shuffled.ToList());
  EXPECT_TRUE(ListExtension::ShuffleSource(std::vector<int>{}).ToList().empty());

  // Nine are asked for and five exist, so the result stops at five. The order is random, and
  // sorting makes it comparable with the source, which is already in order.
  auto all = ListExtension::PickRandom(source, 9).ToList();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source) << "every element once, no filler";
  EXPECT_TRUE(ListExtension::PickRandom(source, 0).ToList().empty());
  EXPECT_TRUE(ListExtension::PickRandom(source, -1).ToList().empty());
  // Equal values at different positions are different candidates.
  bool sawTwin = false;
  // Two of three positions are both "a" in one of three equally likely pairs, so 200 tries are
  // ample. The loop ends at the first hit.
  for (int i = 0; i < 200 && !sawTwin; ++i) {
    sawTwin = ListExtension::PickRandom(std::vector<std::string>{"a", "a", "b"}, 2).ToList() ==
              std::vector<std::string>{"a", "a"};
  }
  EXPECT_TRUE(sawTwin);
}

TEST_F(ListExtensionTest, CountedPickOrDefaultAddsTheDefaultOnceWhenShort) {
  using V = std::vector<std::string>;
  struct Case {
    V source;
    int count;
    std::string fallback;
    V expected;  // sorted
  };
  // Duplicates collapse before picking: {"a", "a", "b"} with count 4 has two candidates, then
  // gains "d" once and stays short of four. A fallback already among the picks is not repeated,
  // and a count of 0 yields nothing, not even the fallback.
  const std::vector<Case> cases = {
      {{}, 3, "d", {"d"}},
      {{"a", "b", "c"}, 5, "d", {"a", "b", "c", "d"}},
      {{"a", "a", "b"}, 2, "d", {"a", "b"}},
      {{"a", "a", "b"}, 4, "d", {"a", "b", "d"}},
      {{"a", "b"}, 3, "a", {"a", "b"}},
      {{"a", "b"}, 0, "d", {}},
  };
  for (const Case& c : cases) {
    auto picked = ListExtension::PickRandomOrDefault(c.source, c.count, c.fallback).ToList();
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, c.expected) << c.source.size() << " / " << c.count;
  }
  // The source is read at the call.
  V source = {"a"};
  const auto picks = ListExtension::PickRandomOrDefault(source, 2, std::string("d"));
  source.push_back("z");
  // One element for a count of two leaves room for the fallback. Had the source been read during
  // this walk, "z" would have taken that place.
  auto seen = picks.ToList();
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (V{"a", "d"}));
}

TEST_F(ListExtensionTest, RandomListsOfPositionsAndIntegers) {
  const std::vector<std::string> seed = {"a", "a", "b"};
  // Asking for as many items as there are positions leaves only one possible result once sorted.
  auto taken = ListExtension::GetListRandom(seed, 3);
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<std::string>{"a", "a", "b"})) << "no position twice";
  EXPECT_TRUE(ListExtension::GetListRandom(seed, 0).empty());
  EXPECT_TRUE(ListExtension::GetListRandom(seed, -3).empty());
  EXPECT_THROW(ListExtension::GetListRandom(seed, 4), ArgumentOutOfRangeError) << "would never finish";

  const auto ints = ListExtension::GetRandomListInt(seed, 500, 1, 7);
  EXPECT_EQ(ints.size(), 500u);
  // The lower bound is included and the upper one is not, so 1 and 7 give values from 1 to 6. With
  // 500 draws, both ends are practically certain to appear.
  EXPECT_EQ(*std::min_element(ints.begin(), ints.end()), 1);
  EXPECT_EQ(*std::max_element(ints.begin(), ints.end()), 6);
  EXPECT_TRUE(ListExtension::GetRandomListInt(0, -1, 1, 7).empty());
}

TEST_F(ListExtensionTest, TryGetItemReportsTheFirstMatchAndItsPosition) {
  const std::vector<std::string> source = {"a", "b", "c"};
  std::string item = "unset";
  int index = -1;
  EXPECT_TRUE(ListExtension::TryGetItem(source, [](const std::string& s) { return s == "b"; }, item, index));
  EXPECT_EQ(item, "b");
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(ListExtension::TryGetItem(source, [](const std::string&) { return false; }, item, index));
  EXPECT_EQ(item, "");
  // After a miss, the index holds the number of elements tested, not -1, and the item is reset.
  // Callers must go by the returned bool.
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(ListExtension::TryGetItem(std::vector<std::string>{}, [](const std::string&) { return true; }, item,
                                         index));
  EXPECT_EQ(index, 0);

  const std::vector<std::string>* missing = nullptr;
  // This marker has to survive both rejected calls below, which shows that the arguments are
  // checked before either output is touched.
  item = "kept";
  try {
    ListExtension::TryGetItem(missing, [](const std::string&) { return true; }, item, index);
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "source");
  }
  // A default-constructed std::function holds no target and is rejected like a null source.
  const std::function<bool(const std::string&)> noPredicate;
  EXPECT_THROW(ListExtension::TryGetItem(source, noPredicate, item, index), ArgumentNullError);
  EXPECT_EQ(item, "kept") << "the out arguments are not written";

  // A failing predicate leaves the index at the element being tested.
  EXPECT_THROW(ListExtension::TryGetItem(source,
                                         [](const std::string& s) -> bool {
                                           if (s == "c") throw std::runtime_error("predicate");
                                           return false;
                                         },
                                         item, index),
               std::runtime_error);
  // "c" sits at position 2, so the index is written as the walk advances and not only once it
  // ends.
  EXPECT_EQ(index, 2);
}

}  // namespace
}  // namespace corbelin

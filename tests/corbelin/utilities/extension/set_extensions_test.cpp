/*
 * Checks SetExtensions: bulk changes to sets, dropping repeated neighbours, lookup by position or
 * identity, and capping the values taken from each group. Several cases hinge on which comparison
 * applies, since IgnoreRepeats compares pointers by the value behind them while EnumerableIndexOf
 * compares the pointers themselves. LimitGroups is followed through the values passed to its
 * callback.
 */
#include "corbelin/utilities/extension/set_extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

TEST(SetExtensionsTest, BulkAddRemoveAndHashSets) {
  std::set<int> set = {1, 2};
  // 2 is already in the set and is simply absorbed. Likewise, removing 9 below, which is not
  // there, is no failure.
  SetExtensions::AddRange(set, std::vector<int>{2, 3});
  EXPECT_EQ(set, (std::set<int>{1, 2, 3}));
  SetExtensions::RemoveRange(set, Seq<int>{3, 9});
  EXPECT_EQ(set, (std::set<int>{1, 2}));

  // The lists are merged into one set, so the shared 2 counts once and three elements remain.
  EXPECT_EQ(SetExtensions::MakeHashSet(std::vector<int>{1, 2}, std::vector<int>{2, 3}).size(), 3u);
  EXPECT_TRUE(SetExtensions::MakeHashSet(std::vector<std::vector<int>>{}).empty());
  EXPECT_EQ(SetExtensions::First(std::unordered_set<int>{4}), 4);
  try {
    SetExtensions::First(std::unordered_set<int>{});
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "No elements.");
  }
}

TEST(SetExtensionsTest, IgnoreRepeatsDropsOnlyRepeatedNeighbours) {
  using Ints = std::vector<int>;
  // The last 1 shows again because each element is compared with its direct predecessor, not with
  // everything seen so far.
  EXPECT_EQ(SetExtensions::IgnoreRepeats(Ints{1, 1, 2, 2, 1}).ToList(), (Ints{1, 2, 1}));
  // 0 equals a default int, so starting from a default-made previous value would wrongly swallow
  // it.
  EXPECT_EQ(SetExtensions::IgnoreRepeats(Ints{0, 0, 3}).ToList(), (Ints{0, 3})) << "the first element always shows";
  EXPECT_TRUE(SetExtensions::IgnoreRepeats(Ints{}).ToList().empty());

  const auto a = std::make_shared<std::string>("a");
  const auto otherA = std::make_shared<std::string>("a");
  using Refs = std::vector<std::shared_ptr<std::string>>;
  EXPECT_EQ(SetExtensions::IgnoreRepeats(Refs{nullptr, nullptr, a}).ToList(), (Refs{nullptr, a}));
  // otherA has the same text as a, but the null between them is its predecessor, so it is kept.
  EXPECT_EQ(SetExtensions::IgnoreRepeats(Refs{a, nullptr, otherA}).ToList(), (Refs{a, nullptr, otherA}))
      << "a null after a value is no failure";
  EXPECT_EQ(SetExtensions::IgnoreRepeats(Refs{a, otherA}).ToList(), (Refs{a})) << "compared by value";

  auto journal = std::make_shared<testing::Journal>();
  auto pass = SetExtensions::IgnoreRepeats(testing::Instrumented<int>("S", {1, 2}, journal)).GetEnumerator();
  pass->MoveNext();
  // The pass is left after one of two elements, so the release has to be handed on to the source
  // rather than wait for its end.
  pass->Release();
  EXPECT_EQ(journal->events.back(), "S.release");
}

TEST(SetExtensionsTest, ElementAtAndIndexOfByIdentity) {
  const auto a = std::make_shared<int>(1);
  // Same value as a but a different object. A search by value would find b at index 0 instead of
  // 2.
  const auto b = std::make_shared<int>(1);
  const std::vector<std::shared_ptr<int>> list = {a, nullptr, b};
  EXPECT_EQ(SetExtensions::EnumerableElementAt(list, 2), b);
  EXPECT_EQ(SetExtensions::EnumerableElementAt(list, 1), nullptr);
  // Positions outside 0 to 2 give null rather than a failure. The stored null at index 1 looks the
  // same, so the result alone cannot tell the two apart.
  EXPECT_EQ(SetExtensions::EnumerableElementAt(list, -1), nullptr);
  EXPECT_EQ(SetExtensions::EnumerableElementAt(list, 3), nullptr);
  EXPECT_EQ(SetExtensions::EnumerableIndexOf(list, b), 2);
  EXPECT_EQ(SetExtensions::EnumerableIndexOf(list, std::make_shared<int>(1)), -1) << "equal is not the same";
  EXPECT_EQ(SetExtensions::EnumerableIndexOf(list, std::shared_ptr<int>()), 1);
}

TEST(SetExtensionsTest, LimitGroupsAsksOncePerGroupReached) {
  using G = seq::Grouping<char, int>;
  const std::vector<G> groups = {G{'a', {1, 2, 3}}, G{'b', {4}}, G{'c', {}}};
  std::vector<int> asked;
  // The callback receives the first value of a group and returns how many values to take from it.
  const auto limited = SetExtensions::LimitGroups(groups, [&asked](int first) {
    asked.push_back(first);
    return 2;
  });
  // Stepping by hand keeps the values yielded before the failure; ToList would lose them when it
  // throws.
  auto pass = limited.GetEnumerator();
  std::vector<int> yielded;
  try {
    while (pass->MoveNext()) yielded.push_back(pass->Current());
    FAIL() << "a group without values fails";
  } catch (const InvalidOperationError&) {
  }
  // The limit of 2 cuts {1, 2, 3} to 1, 2, and {4} is shorter than its limit. Group 'c' has no
  // first value to pass to the callback, so it fails without a call.
  EXPECT_EQ(yielded, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(asked, (std::vector<int>{1, 4}));

  asked.clear();
  const std::vector<G> full = {G{'a', {1, 2}}, G{'b', {3}}};
  EXPECT_TRUE(SetExtensions::LimitGroups(full, [&asked](int v) {
                asked.push_back(v);
                return 0;
              })
                  .ToList()
                  .empty());
  // A limit of 0 yields nothing from a group but does not end the pass; the second group is still
  // asked about.
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace corbelin

/*
 * Checks ListUtil's sequence helpers: leading runs, sort checks, neighbour pairs, depth-first
 * walks and argument lists. Results are mostly drained with ToList and compared with plain
 * vectors. Laziness is checked from the input side, through counters inside the callbacks, a list
 * of the nodes asked about, and a Journal that logs each advance and release of an instrumented
 * source. Where the timing of a step matters, the test drives an enumerator by hand with MoveNext.
 */
#include "corbelin/utilities/extension/list_util.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

TEST(ListUtilTest, TakeSameYieldsTheLeadingRunAndReadsOneEntryPast) {
  int tested = 0;
  // The counter sits in the key function, so it shows how far the input was read: 1, 1 and the
  // differing 2 make three calls, and the last 1 is left alone although it equals the run's value.
  const auto run = ListUtil::TakeSame(std::vector<int>{1, 1, 2, 1}, [&tested](int v) {
    ++tested;
    return v;
  });
  EXPECT_EQ(run.ToList(), (std::vector<int>{1, 1}));
  EXPECT_EQ(tested, 3);
  EXPECT_EQ(ListUtil::TakeSame(std::vector<int>{5}, [](int v) { return v; }).ToList(), (std::vector<int>{5}));
  EXPECT_TRUE(ListUtil::TakeSame(std::vector<int>{}, [](int v) { return v; }).ToList().empty());
  EXPECT_EQ(ListUtil::TakeSame(std::vector<int>{1, 2, 3}, [](int) { return std::shared_ptr<int>(); }).ToList(),
            (std::vector<int>{1}))
      << "an empty first value ends the run after the first entry";

  auto journal = std::make_shared<testing::Journal>();
  ListUtil::TakeSame(testing::Instrumented<int>("S", {1, 2, 3}, journal), [](int v) { return v; }).ToList();
  // The first advance gives 1, the second gives 2 and ends the run, so 3 stays unread. The source
  // must still be released on this early end.
  EXPECT_EQ(journal->Count("S.next"), 2) << "nothing after the entry that ends the run";
  EXPECT_EQ(journal->Count("S.release"), 1);
}

TEST(ListUtilTest, IsSortedAscendingFailsOnADecreasingStep) {
  struct Case {
    std::vector<int> values;
    bool sorted;
  };
  // Equal neighbours count as sorted, so {1, 1, 2} passes, while {-1, -1, -3} fails only at its
  // last step. The lone -1 would fail if the check started from 0 as the previous value.
  for (const Case& c : std::vector<Case>{{{}, true}, {{5}, true}, {{-1}, true}, {{-3, -1}, true}, {{2, 1}, false},
                                         {{-1, -1, -3}, false}, {{1, 1, 2}, true}}) {
    EXPECT_EQ(ListUtil::IsSortedAscending(c.values), c.sorted) << ::testing::PrintToString(c.values);
  }
  using S = std::shared_ptr<std::string>;
  const S a = std::make_shared<std::string>("a");
  const S b = std::make_shared<std::string>("b");
  // Pointers are ordered by the strings they point to. Ordering by address would make these
  // results depend on the allocator.
  EXPECT_TRUE(ListUtil::IsSortedAscending(std::vector<S>{a, b}));
  EXPECT_FALSE(ListUtil::IsSortedAscending(std::vector<S>{b, a}));
  EXPECT_THROW(ListUtil::IsSortedAscending(std::vector<S>{a, nullptr}), NullReferenceError);
  EXPECT_TRUE(ListUtil::IsSortedAscending(Seq<int>{1, 2, 3}));
}

TEST(ListUtilTest, NeighbourPairs) {
  using P = Pair<std::string, std::string>;
  // Three entries give three pairs, because the first entry is paired with a default-made previous
  // value, here the empty string.
  EXPECT_EQ(ListUtil::GetPrevAndCurrentPairs(std::vector<std::string>{"a", "b", "c"}).ToList(),
            (std::vector<P>{{"", "a"}, {"a", "b"}, {"b", "c"}}));
  EXPECT_TRUE(ListUtil::GetPrevAndCurrentPairs(std::vector<int>{}).ToList().empty());
}

TEST(ListUtilTest, DepthFirstTraversalIsPreOrderWithLevels) {
  // "shared" hangs under both "a" and "b" and is expected twice, so the walk keeps no record of
  // visited nodes. That is also why a cycle does not end it.
  const std::map<std::string, std::vector<std::string>> tree = {{"r", {"a", "b"}}, {"a", {"c", "shared"}},
                                                                {"b", {"shared"}}};
  std::vector<std::string> asked;
  auto children = [&](const std::string& node) -> std::optional<std::vector<std::string>> {
    asked.push_back(node);
    const auto it = tree.find(node);
    if (it == tree.end()) return std::nullopt;  // null children: the branch ends
    return it->second;
  };
  using N = NodeAndLevel<std::string>;
  EXPECT_EQ(ListUtil::DepthFirstTraversal(std::string("r"), children).ToList(),
            (std::vector<N>{{"r", 0}, {"a", 1}, {"c", 2}, {"shared", 2}, {"b", 1}, {"shared", 2}}));

  // Children are asked for only when the walk moves past a node.
  asked.clear();
  auto pass = ListUtil::DepthFirstTraversal(std::string("r"), children).GetEnumerator();
  ASSERT_TRUE(pass->MoveNext());
  EXPECT_TRUE(asked.empty());
  // Moving on from "r" needs its children, so this second advance makes the first call to the
  // function; "a" itself has not been asked about yet.
  ASSERT_TRUE(pass->MoveNext());
  EXPECT_EQ(asked, (std::vector<std::string>{"r"}));

  // A cycle makes the walk endless; a consumer stops it.
  auto cyclic = ListUtil::DepthFirstTraversal(0, [](int n) { return std::vector<int>{n + 1}; }).GetEnumerator();
  // Each node n has the one child n + 1, so 100 advances yield levels 0 to 99. A walk that
  // collected the tree up front would not return here.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(cyclic->MoveNext());
  EXPECT_EQ(cyclic->Current().Level, 99);
}

TEST(ListUtilTest, ArgumentLists) {
  EXPECT_EQ(ListUtil::List<std::string>("a", "b", "c").ToList(), (std::vector<std::string>{"a", "b", "c"}));
  const auto a = std::make_shared<int>(1);
  const auto b = std::make_shared<int>(2);
  EXPECT_EQ(ListUtil::NonNull<std::shared_ptr<int>>(a, nullptr, b).ToList(), (std::vector<std::shared_ptr<int>>{a, b}));
  EXPECT_TRUE(ListUtil::List<int>().ToList().empty());
  EXPECT_TRUE(ListUtil::NonNull<int>().ToList().empty());
  // An int has no null state, so 0 is kept as an ordinary value.
  EXPECT_EQ(ListUtil::NonNull<int>(0, 1).ToList(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace corbelin

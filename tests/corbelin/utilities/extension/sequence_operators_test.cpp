/*
 * Checks when the seq operators open, read and release their input, and what they yield. An
 * instrumented source writes its steps to a shared Journal, which is cleared between scenarios so
 * that counts and the last event belong to one pass.
 */
#include "corbelin/utilities/extension/sequence_operators.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

using testing::Faults;
using testing::Instrumented;
using testing::Journal;

TEST(SequenceOperatorsTest, LazyOperatorsOpenAtTheFirstAdvanceAndReleaseOnEveryExit) {
  auto journal = std::make_shared<Journal>();
  const auto source = Instrumented<int>("S", {1, 2, 3, 4}, journal);
  const auto evens = seq::Where(source, [](int v) { return v % 2 == 0; });
  const auto doubled = seq::Select(evens, [](int v) { return v * 2; });
  // Chaining Where and Select has touched nothing so far; the source is opened by the ToList
  // below, and its release has to pass through both operators.
  EXPECT_TRUE(journal->events.empty());
  EXPECT_EQ(doubled.ToList(), (std::vector<int>{4, 8}));
  EXPECT_EQ(journal->Count("S.release"), 1);

  // Take stops reading at its count, and the early stop releases the source.
  journal->events.clear();
  EXPECT_EQ(seq::Take(source, 2).ToList(), (std::vector<int>{1, 2}));
  // Two reads for two elements: Take must not advance a third time just to find out that it is
  // done.
  EXPECT_EQ(journal->Count("S.next"), 2);
  EXPECT_EQ(journal->events.back(), "S.release");

  // A failing selector releases the source before the failure reaches the caller.
  journal->events.clear();
  const auto failing = seq::Select(source, [](int v) -> int {
    if (v == 2) throw std::runtime_error("selector");
    return v;
  });
  EXPECT_THROW(failing.ToList(), std::runtime_error);
  EXPECT_EQ(journal->events.back(), "S.release");

  // A failing input: released too, and the pass is over.
  journal->events.clear();
  // Advances are counted from 1, so the first yields a value and the second throws. After that the
  // pass reports its end instead of trying the input again.
  auto pass = seq::Where(Instrumented<int>("F", {1, 2}, journal, Faults{.failAtAdvance = 2}), [](int) { return true; })
                  .GetEnumerator();
  EXPECT_TRUE(pass->MoveNext());
  EXPECT_THROW(pass->MoveNext(), std::runtime_error);
  EXPECT_FALSE(pass->MoveNext());
  EXPECT_EQ(journal->events.back(), "F.release");
}

TEST(SequenceOperatorsTest, GroupingReadsTheWholeInputAtItsFirstStepAndFlatteningJoinsInOrder) {
  auto journal = std::make_shared<Journal>();
  const auto groups = seq::GroupBy(Instrumented<std::string>("S", {"ant", "bee", "ape"}, journal),
                                   [](const std::string& s) { return s[0]; });
  auto pass = groups.GetEnumerator();
  ASSERT_TRUE(pass->MoveNext());
  // Three elements plus the advance that reports the end make four, all spent before the first
  // group appears, since "ape" could not join "ant" otherwise.
  EXPECT_EQ(journal->Count("S.next"), 4);
  EXPECT_EQ(pass->Current().Key, 'a');
  EXPECT_EQ(pass->Current().Elements, (std::vector<std::string>{"ant", "ape"}));
  pass->Release();

  // Each n becomes n copies of itself: 1 gives {1}, 0 gives nothing and 2 gives {2, 2}. The empty
  // middle part must not end the pass.
  const auto flattened = seq::SelectMany(std::vector<int>{1, 0, 2}, [](int n) { return std::vector<int>(n, n); });
  EXPECT_EQ(flattened.ToList(), (std::vector<int>{1, 2, 2}));
  // Subtraction shows the seed and the direction: 10 - 1 - 2 - 3 = 4.
  EXPECT_EQ(seq::Aggregate(std::vector<int>{1, 2, 3}, 10, [](int a, int b) { return a - b; }), 4);
}

}  // namespace
}  // namespace corbelin

#include "corbelin/utilities/extension/iter_tools.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

using testing::Faults;
using testing::Instrumented;
using testing::Journal;

std::vector<int> Range(int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(i);
  return values;
}

TEST(ZipTest, AdvancesFirstBeforeSecondAndStopsAtTheShorter) {
  struct Case {
    int firstLength;
    int secondLength;
    int pairs;
    int firstAdvances;
    int secondAdvances;
  };
  const std::vector<Case> cases = {
      {0, 3, 0, 1, 0},  // second is opened and released but never advanced
      {5, 3, 3, 4, 4},
      {3, 5, 3, 4, 3},
      {2, 2, 2, 3, 2},  // the last step ends at first
  };
  for (const Case& c : cases) {
    auto journal = std::make_shared<Journal>();
    const auto zipped = IterTools::Zip(Instrumented("A", Range(c.firstLength), journal),
                                       Instrumented("B", Range(c.secondLength), journal));
    EXPECT_TRUE(journal->events.empty()) << "the call reads nothing";
    const auto pairs = zipped.ToList();
    const std::string label = std::to_string(c.firstLength) + "/" + std::to_string(c.secondLength);
    EXPECT_EQ(static_cast<int>(pairs.size()), c.pairs) << label;
    EXPECT_EQ(journal->Count("A.next"), c.firstAdvances) << label;
    EXPECT_EQ(journal->Count("B.next"), c.secondAdvances) << label;
    EXPECT_EQ(journal->Count("A.open"), 1) << label;
    EXPECT_EQ(journal->Count("B.open"), 1) << label;
    // Released last input first.
    ASSERT_GE(journal->events.size(), 2u);
    EXPECT_EQ(journal->events[journal->events.size() - 2], "B.release") << label;
    EXPECT_EQ(journal->events.back(), "A.release") << label;
  }
}

TEST(ZipTest, PairsFollowTheInputsAndEveryPassRereadsThem) {
  std::vector<std::string> names = {"a", "b", "c"};
  const std::vector<int> numbers = {1, 2};
  const auto zipped = IterTools::Zip(Seq<std::string>::View(names), numbers);
  using P = Pair<std::string, int>;
  EXPECT_EQ(zipped.ToList(), (std::vector<P>{{"a", 1}, {"b", 2}}));
  names[0] = "z";
  EXPECT_EQ(zipped.ToList(), (std::vector<P>{{"z", 1}, {"b", 2}}));
}

TEST(ZipTest, OpenStepAndReleaseOrderOfOnePass) {
  auto journal = std::make_shared<Journal>();
  const auto zipped = IterTools::Zip(Instrumented<int>("A", {1}, journal), Instrumented<int>("B", {2}, journal));
  auto pass = zipped.GetEnumerator();
  EXPECT_TRUE(journal->events.empty()) << "opening the pass opens no input yet";
  ASSERT_TRUE(pass->MoveNext());
  EXPECT_FALSE(pass->MoveNext());
  EXPECT_FALSE(pass->MoveNext());
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "A.next", "B.next", "A.next",
                                                       "B.release", "A.release"}));

  // A pass dropped without Release still releases its inputs.
  journal->events.clear();
  auto dropped = zipped.GetEnumerator();
  ASSERT_TRUE(dropped->MoveNext());
  dropped.reset();
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "A.next", "B.next", "B.release",
                                                       "A.release"}));
}

TEST(ZipTest, ReleasesOnEarlyStopFailuresAndFailedOpens) {
  struct Case {
    const char* name;
    Faults first;
    Faults second;
    bool stopEarly;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"consumer stops", {}, {}, true, {"A.open", "B.open", "A.next", "B.next", "B.release", "A.release"}},
      {"second fails to advance",
       {},
       {.failAtAdvance = 1},
       false,
       {"A.open", "B.open", "A.next", "B.next", "B.release", "A.release"}},
      {"second fails to open", {}, {.failOpen = true}, false, {"A.open", "B.open", "A.release"}},
      {"a release fails: the other is still released",
       {},
       {.failRelease = true},
       false,
       {"A.open", "B.open", "A.next", "B.next", "A.next", "B.next", "B.release", "A.release"}},
  };
  for (const Case& c : cases) {
    auto journal = std::make_shared<Journal>();
    const auto zipped = IterTools::Zip(Instrumented<int>("A", {1, 2}, journal, c.first),
                                       Instrumented<int>("B", {1}, journal, c.second));
    auto pass = zipped.GetEnumerator();
    bool threw = false;
    try {
      if (c.stopEarly) {
        pass->MoveNext();
        pass->Release();
      } else {
        while (pass->MoveNext()) {
        }
      }
    } catch (const std::runtime_error&) {
      threw = true;
    }
    EXPECT_EQ(threw, !c.stopEarly) << c.name;
    EXPECT_EQ(journal->events, c.expected) << c.name;
    EXPECT_FALSE(pass->MoveNext()) << c.name << ": the pass is over";
  }
}

TEST(ZipTest, ThreeInputsCallTheSelectorOncePerYieldedElement) {
  struct Case {
    int a, b, c;
    int yielded;
  };
  const std::vector<Case> cases = {{4, 4, 4, 4}, {4, 0, 4, 0}, {2, 5, 3, 2}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    auto journal = std::make_shared<Journal>();
    auto calls = std::make_shared<int>(0);
    const auto zipped = IterTools::Zip(Instrumented("A", Range(c.a), journal), Instrumented("B", Range(c.b), journal),
                                       Instrumented("C", Range(c.c), journal), [calls](int x, int y, int z) {
                                         ++*calls;
                                         return x + y + z;
                                       });
    auto pass = zipped.GetEnumerator();
    int yielded = 0;
    while (pass->MoveNext()) {
      EXPECT_EQ(pass->Current(), 3 * yielded);
      EXPECT_EQ(pass->Current(), 3 * yielded) << "reading again does not call the selector";
      ++yielded;
    }
    EXPECT_EQ(yielded, c.yielded);
    EXPECT_EQ(*calls, c.yielded);
    if (c.b == 0) {
      EXPECT_EQ(journal->Count("C.next"), 0) << "third advanced only when both had one";
    }
    EXPECT_EQ(journal->events.back(), "A.release");
    EXPECT_EQ(journal->events[journal->events.size() - 3], "C.release");
  }
}

TEST(ZipTest, ASelectorFailureReachesTheCallerAfterTheReleases) {
  auto journal = std::make_shared<Journal>();
  const auto zipped = IterTools::Zip(Instrumented<int>("A", {1}, journal), Instrumented<int>("B", {1}, journal),
                                     Instrumented<int>("C", {1}, journal),
                                     [](int, int, int) -> int { throw std::logic_error("selector"); });
  EXPECT_THROW(zipped.ToList(), std::logic_error);
  EXPECT_EQ(journal->Count("A.release") + journal->Count("B.release") + journal->Count("C.release"), 3);
}

TEST(StrictZipTest, FailsAtTheFirstStepWhereOnlyOneInputHasAnElement) {
  struct Case {
    int first;
    int second;
    int pairsBeforeEnd;
    bool fails;
  };
  const std::vector<Case> cases = {{0, 0, 0, false}, {3, 3, 3, false}, {2, 3, 2, true}, {3, 2, 2, true},
                                   {0, 1, 0, true}};
  for (const Case& c : cases) {
    auto journal = std::make_shared<Journal>();
    const auto zipped = IterTools::StrictZip(Instrumented("A", Range(c.first), journal),
                                             Instrumented("B", Range(c.second), journal));
    auto pass = zipped.GetEnumerator();
    int pairs = 0;
    std::string failure;
    try {
      while (pass->MoveNext()) ++pairs;
    } catch (const InvalidOperationError& e) {
      failure = e.what();
    }
    const std::string label = std::to_string(c.first) + "/" + std::to_string(c.second);
    EXPECT_EQ(pairs, c.pairsBeforeEnd) << label;
    EXPECT_EQ(failure, c.fails ? "The number of items is different" : "") << label;
    // Both inputs advanced at every step, including the last.
    EXPECT_EQ(journal->Count("A.next"), c.pairsBeforeEnd + 1) << label;
    EXPECT_EQ(journal->Count("B.next"), c.pairsBeforeEnd + 1) << label;
    EXPECT_EQ(journal->events.back(), "A.release") << label;
    EXPECT_EQ(journal->Count("B.release"), 1) << label;
  }
}

TEST(StrictZipTest, AConsumerThatStopsEarlyNeverSeesTheFailure) {
  const auto zipped = IterTools::StrictZip(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3});
  auto pass = zipped.GetEnumerator();
  ASSERT_TRUE(pass->MoveNext());
  ASSERT_TRUE(pass->MoveNext());
  EXPECT_EQ(pass->Current(), (Pair<int, int>{2, 2}));
  EXPECT_NO_THROW(pass->Release());
}

}  // namespace
}  // namespace corbelin

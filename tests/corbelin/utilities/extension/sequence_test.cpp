/*
 * Checks the contract of Seq and its enumerators: copies against views, one-way passes, and
 * release on each way out. Instrumented sources log open, next and release to a Journal, so the
 * tests can compare the exact order of steps. The helpers WalkPass and ReleaseInOrder are checked
 * mainly for which failure reaches the caller and what was released before it.
 */
#include "corbelin/utilities/extension/sequence.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

using testing::Instrumented;
using testing::Journal;

TEST(SequenceTest, EachPassStartsAgainAndAViewSeesTheContainerAtThatPass) {
  std::vector<int> values = {1, 2};
  // The copy is fixed at this point, while the view reads the container anew on each pass. After
  // the push_back the copy still gives 1, 2 and the view gives 1, 2, 3. The container has to
  // outlive its view.
  const Seq<int> copied = Seq<int>::Copy(values);
  const Seq<int> view = Seq<int>::View(values);
  EXPECT_EQ(view.ToList(), (std::vector<int>{1, 2}));
  values.push_back(3);
  EXPECT_EQ(copied.ToList(), (std::vector<int>{1, 2}));
  EXPECT_EQ(view.ToList(), (std::vector<int>{1, 2, 3}));

  std::list<int> linked = {4, 5};
  EXPECT_EQ(Seq<int>::View(linked).ToList(), (std::vector<int>{4, 5}));
}

TEST(SequenceTest, AViewFailsWhenItsContainerChangesSizeDuringAPass) {
  for (bool indexed : {true, false}) {
    std::vector<int> vector = {1, 2, 3};
    std::list<int> list = {1, 2, 3};
    // The Seq is a temporary that is gone after this statement, so the enumerator has to work
    // without it. The containers are declared first and therefore outlive the enumerator.
    auto enumerator = indexed ? Seq<int>::View(vector).GetEnumerator() : Seq<int>::View(list).GetEnumerator();
    ASSERT_TRUE(enumerator->MoveNext());
    if (indexed) {
      vector.push_back(4);
    } else {
      list.pop_back();
    }
    // push_back may move the vector's storage, and pop_back frees a list node. The next advance
    // throws instead of reading on, whether the size grew from 3 to 4 or shrank from 3 to 2.
    EXPECT_THROW(enumerator->MoveNext(), InvalidOperationError) << (indexed ? "vector" : "list");
  }
}

TEST(SequenceTest, ResetIsNotSupportedAndAFinishedPassStaysFinished) {
  const Seq<int> seq = {7};
  auto enumerator = seq.GetEnumerator();
  EXPECT_THROW(enumerator->Reset(), NotSupportedError);
  EXPECT_TRUE(enumerator->MoveNext());
  EXPECT_EQ(enumerator->Current(), 7);
  EXPECT_FALSE(enumerator->MoveNext());
  // Asking again after the end must give false once more, not restart the pass or fail.
  EXPECT_FALSE(enumerator->MoveNext());
}

TEST(SequenceTest, RangeForVisitsTheLastElementAndReleasesOnEveryExit) {
  auto journal = std::make_shared<Journal>();
  const Seq<int> seq = Instrumented<int>("A", {1, 2, 3}, journal);
  std::vector<int> seen;
  for (int v : seq) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(journal->Count("A.release"), 1);

  for (int v : seq) {
    // Breaking out leaves the pass unfinished, so the release cannot depend on reaching the end.
    // The release counts add up over the three loops: 1, then 2, then 3.
    if (v == 2) break;
  }
  EXPECT_EQ(journal->Count("A.release"), 2);

  EXPECT_THROW(
      {
        for (int v : seq) {
          if (v == 1) throw std::runtime_error("stop");
        }
      },
      std::runtime_error);
  EXPECT_EQ(journal->Count("A.release"), 3);
  EXPECT_EQ(journal->Count("A.leaked"), 0);
}

TEST(SequenceTest, WalkPassReleasesAndLetsTheFailuresThrough) {
  auto journal = std::make_shared<Journal>();
  // The action's failure reaches the caller after the release.
  EXPECT_THROW(WalkPass(Instrumented<int>("A", {1, 2}, journal), [](int) { throw std::logic_error("x"); }),
               std::logic_error);
  // There is a single next because the action throws on the first element. The pass is released
  // without reading the second one.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "A.next", "A.release"}));

  // A release failure after a normal end reaches the caller too.
  journal->events.clear();
  EXPECT_THROW(WalkPass(Instrumented<int>("A", {1}, journal, {.failRelease = true}), [](int) {}),
               std::runtime_error);
  EXPECT_EQ(journal->Count("A.release"), 1);
}

TEST(SequenceTest, ReleaseInOrderTriesEveryOneAndRethrowsTheFirstFailure) {
  auto journal = std::make_shared<Journal>();
  auto a = Instrumented<int>("A", {}, journal, {.failRelease = true}).GetEnumerator();
  auto b = Instrumented<int>("B", {}, journal, {.failRelease = true}).GetEnumerator();
  auto c = Instrumented<int>("C", {}, journal).GetEnumerator();
  try {
    // The arguments run c, b, a, the reverse of the opening order. c releases normally, b fails
    // and a fails after it; b's failure is the one rethrown.
    ReleaseInOrder(c.get(), b.get(), a.get());
    FAIL() << "expected a release failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "B release failed");
  }
  // A.release comes after B's failure, which shows that one failed release does not keep the
  // remaining enumerators from being released.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "C.open", "C.release", "B.release",
                                                       "A.release"}));
}

}  // namespace
}  // namespace corbelin

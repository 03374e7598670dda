/*
 * Pins the zip, product, range and repeat helpers down to the order in which they open, advance
 * and release their inputs. Most tests feed instrumented sequences that share one journal, then
 * compare its events or counts after a pass. The pair and triple forms release the last input
 * first, while the array forms release in input order, so the two families have separate
 * expectations. Strict forms must advance the inputs evenly to notice a difference in length, and
 * the shortest and longest forms each have their own end rule.
 */
#include "corbelin/utilities/extension/iter_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

using testing::Faults;
using testing::Instrumented;
using testing::Journal;

// Returns the last n events, or all of them when there are fewer, so a short journal fails the
// comparison instead of reading before the start.
std::vector<std::string> TailOf(const std::vector<std::string>& events, std::size_t n) {
  return std::vector<std::string>(events.end() - static_cast<std::ptrdiff_t>(std::min(n, events.size())), events.end());
}

// Element i equals i, which lets tests predict sums and tuples from the step number. This is a
// plain vector, not the lazy IterTools::Range tested further down.
std::vector<int> Range(int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(i);
  return values;
}

TEST(ZipTest, AdvancesFirstBeforeSecondAndStopsAtTheShorter) {
  struct Case {
    // The advance counts include the final call that returns false. For lengths 5 and 3, both
    // inputs are advanced 4 times; for 3 and 5, the fourth advance of the first input ends the
    // pass, so the second stays at 3.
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
  // The first input is a view of a vector the test can still change, so the edit to names[0] below
  // shows up in the next pass over the same zip.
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
  // The pass released its inputs when it found the end, and asking again adds nothing to the
  // journal: no new advance and no second release.
  EXPECT_FALSE(pass->MoveNext());
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "A.next", "B.next", "A.next",
                                                       "B.release", "A.release"}));

  // A pass dropped without Release still releases its inputs.
  journal->events.clear();
  auto dropped = zipped.GetEnumerator();
  ASSERT_TRUE(dropped->MoveNext());
  // Destroying the pass midway has to release both inputs, in the same order as a normal end.
  // Otherwise the journal would show leaked entries.
  dropped.reset();
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "A.next", "B.next", "B.release",
                                                       "A.release"}));
}

TEST(ZipTest, ReleasesOnEarlyStopFailuresAndFailedOpens) {
  // Each row gives the faults of the two inputs and the exact journal expected from one pass.
  struct Case {
    const char* name;
    Faults first;
    Faults second;
    bool stopEarly;
    std::vector<std::string> expected;
  };
  // The first input has two elements and the second has one, so a pass without an advance fault
  // ends at the second input's second advance. In the last row that end triggers the releases: B
  // throws, A is still released, and the error then leaves MoveNext.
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
        // The empty body runs the pass until it ends or throws, which leaves the journal to tell
        // what happened.
        while (pass->MoveNext()) {
        }
      }
    } catch (const std::runtime_error&) {
      threw = true;
    }
    // The rows that run to the end all carry a fault, so an exception is expected exactly when the
    // consumer did not stop early.
    EXPECT_EQ(threw, !c.stopEarly) << c.name;
    EXPECT_EQ(journal->events, c.expected) << c.name;
    // A pass that failed or was released stays finished; another call returns false and does not
    // reopen the inputs.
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
    // Held through a shared pointer so that copies of the selector made inside the zip all count
    // into the same integer.
    auto calls = std::make_shared<int>(0);
    const auto zipped = IterTools::Zip(Instrumented("A", Range(c.a), journal), Instrumented("B", Range(c.b), journal),
                                       Instrumented("C", Range(c.c), journal), [calls](int x, int y, int z) {
                                         ++*calls;
                                         return x + y + z;
                                       });
    auto pass = zipped.GetEnumerator();
    int yielded = 0;
    while (pass->MoveNext()) {
      // Step i takes the value i from each of the three inputs, so the sum is 3 * i. The value is
      // computed in MoveNext and kept, which is why the second read adds no selector call.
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
    // Third from the end is C and last is A, which extends the last-input-first release order to
    // three inputs.
    EXPECT_EQ(journal->events[journal->events.size() - 3], "C.release");
  }
}

TEST(ZipTest, ASelectorFailureReachesTheCallerAfterTheReleases) {
  auto journal = std::make_shared<Journal>();
  const auto zipped = IterTools::Zip(Instrumented<int>("A", {1}, journal), Instrumented<int>("B", {1}, journal),
                                     Instrumented<int>("C", {1}, journal),
                                     [](int, int, int) -> int { throw std::logic_error("selector"); });
  EXPECT_THROW(zipped.ToList(), std::logic_error);
  // The selector throws in the first step, when all three inputs are open. Each one still has to
  // be released before the exception arrives here.
  EXPECT_EQ(journal->Count("A.release") + journal->Count("B.release") + journal->Count("C.release"), 3);
}

TEST(StrictZipTest, FailsAtTheFirstStepWhereOnlyOneInputHasAnElement) {
  struct Case {
    int first;
    int second;
    int pairsBeforeEnd;
    bool fails;
  };
  // With lengths 2 and 3, two pairs come out and the third step finds only the second input still
  // running, which is the failure. Equal lengths, including 0 and 0, end without one.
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
    // Unlike the plain zip, the second input is advanced even after the first has ended, since
    // that is the only way to learn whether both ended together. Lengths 2 and 3 therefore give 3
    // advances on each side.
    EXPECT_EQ(journal->Count("B.next"), c.pairsBeforeEnd + 1) << label;
    EXPECT_EQ(journal->events.back(), "A.release") << label;
    EXPECT_EQ(journal->Count("B.release"), 1) << label;
  }
}

TEST(StrictZipTest, AConsumerThatStopsEarlyNeverSeesTheFailure) {
  // The third step would fail here, as only the second input has an element left. The lengths are
  // compared by stepping, so stopping after two pairs never reaches that point.
  const auto zipped = IterTools::StrictZip(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3});
  auto pass = zipped.GetEnumerator();
  ASSERT_TRUE(pass->MoveNext());
  ASSERT_TRUE(pass->MoveNext());
  EXPECT_EQ(pass->Current(), (Pair<int, int>{2, 2}));
  EXPECT_NO_THROW(pass->Release());
}

// [SECTION] The other zip forms

TEST(ZipFormsTest, SelectorAndTripleFormsFollowTheirEndRules) {
  const std::vector<int> two = {1, 2};
  const std::vector<int> four = {10, 20, 30, 40};
  const std::vector<std::string> three = {"a", "b", "c"};
  EXPECT_EQ(IterTools::Zip(two, four, [](int a, int b) { return a + b; }).ToList(), (std::vector<int>{11, 22}));
  EXPECT_EQ(IterTools::Zip(two, four, three).ToList(),
            (std::vector<Triple<int, int, std::string>>{{1, 10, "a"}, {2, 20, "b"}}));
  EXPECT_EQ(IterTools::StrictZip(four, four, [](int a, int b) { return a * b; }).ToList(),
            (std::vector<int>{100, 400, 900, 1600}));
  EXPECT_THROW(IterTools::StrictZip(two, four, three).ToList(), InvalidOperationError);
  // An input that has ended supplies the default of its element type: steps three and four pair 0
  // with 30 and 40.
  EXPECT_EQ(IterTools::ZipLongest(two, four).ToList(),
            (std::vector<Pair<int, int>>{{1, 10}, {2, 20}, {0, 30}, {0, 40}}));
  EXPECT_EQ(IterTools::ZipLongest(three, two, [](const std::string& s, int n) { return s + std::to_string(n); })
                .ToList(),
            (std::vector<std::string>{"a1", "b2", "c0"}));
  // The last step is the fourth, where only the third input still has an element. The others are
  // filled with 0 and an empty string.
  EXPECT_EQ(IterTools::ZipLongest(two, three, four).ToList().back(), (Triple<int, std::string, int>{0, "", 40}));
  EXPECT_TRUE(IterTools::ZipLongest(std::vector<int>{}, std::vector<int>{}).ToList().empty());
}

TEST(ZipFormsTest, LongestAdvancesEveryInputAndStrictThreeInputsFailAtTheFirstUnevenStep) {
  auto journal = std::make_shared<Journal>();
  auto calls = std::make_shared<int>(0);
  const auto strict = IterTools::StrictZip(Instrumented("A", Range(2), journal), Instrumented("B", Range(2), journal),
                                           Instrumented("C", Range(3), journal), [calls](int a, int b, int c) {
                                             ++*calls;
                                             return a + b + c;
                                           });
  auto pass = strict.GetEnumerator();
  EXPECT_TRUE(pass->MoveNext());
  EXPECT_TRUE(pass->MoveNext());
  // The first two inputs end at step three while the third still has an element. The failure comes
  // before the selector is called, so its count stays at 2.
  EXPECT_THROW(pass->MoveNext(), InvalidOperationError);
  EXPECT_EQ(*calls, 2);
  EXPECT_EQ(journal->Count("C.next"), 3);
  EXPECT_EQ(TailOf(journal->events, 3), (std::vector<std::string>{"C.release", "B.release", "A.release"}));

  journal->events.clear();
  const auto longest = IterTools::ZipLongest(Instrumented("A", Range(1), journal), Instrumented("B", Range(3), journal));
  EXPECT_EQ(longest.ToList().size(), 3u);
  // Three yielding steps and the closing one make four advances, even though the first input has a
  // single element.
  EXPECT_EQ(journal->Count("A.next"), 4) << "an ended input is still advanced";
  EXPECT_EQ(journal->Count("B.next"), 4);
}

TEST(ZipArrayFormsTest, OneArrayPerStepUnderEachRule) {
  auto journal = std::make_shared<Journal>();
  // The pair form would stop at the first input's end and advance the second 3 times for lengths 3
  // and 5. The array form completes the step for all inputs, so both counts are 4.
  const auto shortest = IterTools::Zip(std::vector<Seq<int>>{Instrumented("A", Range(3), journal),
                                                             Instrumented("B", Range(5), journal)});
  EXPECT_EQ(shortest.ToList(), (std::vector<std::vector<int>>{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(journal->Count("A.next"), 4);
  EXPECT_EQ(journal->Count("B.next"), 4) << "every input is advanced at every step";
  EXPECT_EQ(TailOf(journal->events, 2), (std::vector<std::string>{"A.release", "B.release"}))
      << "array forms release in input order";

  const auto longest = IterTools::ZipLongest(std::vector<Seq<int>>{Seq<int>{7}, Seq<int>{1, 2, 3}, Seq<int>{}});
  // Each array has one slot per input in input order, and ended inputs contribute 0. The third
  // input is empty from the start, so its slot is 0 throughout.
  EXPECT_EQ(longest.ToList(), (std::vector<std::vector<int>>{{7, 1, 0}, {0, 2, 0}, {0, 3, 0}}));

  const std::vector<Seq<int>> equal = {Seq<int>{1, 2}, Seq<int>{3, 4}, Seq<int>{5, 6}};
  EXPECT_EQ(IterTools::StrictZip(equal).ToList(), (std::vector<std::vector<int>>{{1, 3, 5}, {2, 4, 6}}));
  EXPECT_TRUE(IterTools::StrictZip(std::vector<Seq<int>>{Seq<int>{}, Seq<int>{}}).ToList().empty());
  EXPECT_THROW(IterTools::StrictZip(std::vector<Seq<int>>{Seq<int>{1}, Seq<int>{}}).ToList(), InvalidOperationError);
  // No inputs: nothing (rather than an endless run of empty arrays).
  EXPECT_TRUE(IterTools::Zip(std::vector<Seq<int>>{}).ToList().empty());
  // With no inputs none can ever end, so the end has to be decided before the first step for every
  // rule based on an input ending.
  EXPECT_TRUE(IterTools::ZipLongest(std::vector<Seq<int>>{}).ToList().empty());

  // Each pass opens every input once and sees the same elements.
  journal->events.clear();
  // Both sides of this comparison are separate passes over the same result, which gives two opens
  // of the first input in total.
  EXPECT_EQ(shortest.ToList(), shortest.ToList());
  EXPECT_EQ(journal->Count("A.open"), 2);
}

TEST(ZipArrayFormsTest, StrictArrayStopsBeforeTheUnevenStepAndFailsAtIt) {
  // The lengths differ by three, yet the first step is even and succeeds. Releasing the pass after
  // it raises no error.
  const auto strict = IterTools::StrictZip(std::vector<Seq<int>>{Seq<int>{1, 2}, Seq<int>{1, 2, 3, 4, 5}});
  auto early = strict.GetEnumerator();
  EXPECT_TRUE(early->MoveNext());
  EXPECT_NO_THROW(early->Release());
  // Here the first input is empty, so the very first step is already uneven and throws.
  auto uneven = IterTools::StrictZip(std::vector<Seq<int>>{Seq<int>{}, Seq<int>{1, 2, 3, 4, 5}}).GetEnumerator();
  EXPECT_THROW(uneven->MoveNext(), InvalidOperationError);
}

TEST(EnumeratorOperationsTest, OpenAdvanceReadAndRelease) {
  auto journal = std::make_shared<Journal>();
  std::vector<Seq<int>> inputs = {Instrumented<int>("A", {}, journal), Instrumented<int>("B", {1}, journal),
                                  Instrumented<int>("C", {2}, journal)};
  auto enumerators = IterTools::GetEnumerators(inputs);
  // One flag per input, in input order. Ended inputs keep their place with false instead of
  // shortening the result.
  EXPECT_EQ(IterTools::MoveNexts(enumerators), (std::vector<bool>{false, true, true}))
      << "the first has ended; the others are still advanced";
  EXPECT_EQ(IterTools::GetCurrentOrDefault<int>(enumerators[1].get(), true), 1);
  // With the flag false the default of the requested type is returned, and the enumerator is not
  // needed, so a null pointer is accepted.
  EXPECT_EQ(IterTools::GetCurrentOrDefault<int>(nullptr, false), 0);
  EXPECT_EQ(IterTools::GetCurrentOrDefault<std::string>(nullptr, false), "");
  // Dispose goes from the first input to the last, the same order as the array forms and the
  // reverse of the pair zip.
  IterTools::Dispose(enumerators);
  EXPECT_EQ(TailOf(journal->events, 3), (std::vector<std::string>{"A.release", "B.release", "C.release"}));

  // A release that fails stops Dispose there.
  journal->events.clear();
  std::vector<Seq<int>> failing = {Instrumented<int>("A", {}, journal, {.failRelease = true}),
                                   Instrumented<int>("B", {}, journal)};
  auto opened = IterTools::GetEnumerators(failing);
  EXPECT_THROW(IterTools::Dispose(opened), std::runtime_error);
  EXPECT_EQ(journal->Count("B.release"), 0);
  // Dispose stopped at the first input, so the second is still open. Releasing it here keeps its
  // destructor from logging a leak.
  opened[1]->Release();

  // An input that fails to open: those opened before it are released.
  journal->events.clear();
  std::vector<Seq<int>> badOpen = {Instrumented<int>("A", {}, journal),
                                   Instrumented<int>("B", {}, journal, {.failOpen = true})};
  EXPECT_THROW(IterTools::GetEnumerators(badOpen), std::runtime_error);
  // The second input logs its open and throws before an enumerator exists, so there is nothing of
  // it to release. Only the first input has to be closed.
  EXPECT_EQ(journal->events, (std::vector<std::string>{"A.open", "B.open", "A.release"}));
}

// [SECTION] Product, Range and Repeat

TEST(ProductTest, PairsAndTriplesVaryTheLastInputFastestWalkingItAnew) {
  auto journal = std::make_shared<Journal>();
  const auto pairs = IterTools::Product(Instrumented<int>("A", {1, 2}, journal),
                                        Instrumented<int>("B", {10, 20, 30}, journal));
  EXPECT_EQ(pairs.ToList(),
            (std::vector<Pair<int, int>>{{1, 10}, {1, 20}, {1, 30}, {2, 10}, {2, 20}, {2, 30}}));
  EXPECT_EQ(journal->Count("A.open"), 1);
  // The inner input is opened again for each of the two outer elements and released after each
  // walk, so its source has to support several passes.
  EXPECT_EQ(journal->Count("B.open"), 2);
  EXPECT_EQ(journal->Count("B.release"), 2);

  const auto triples = IterTools::Product(std::vector<int>{1, 2}, std::vector<char>{'a', 'b'}, std::vector<int>{0},
                                          [](int n, char c, int z) { return std::to_string(n) + c + std::to_string(z); });
  // The last input varies fastest, then the middle one. With a single value in the last place, the
  // letter changes at every step and the number after two.
  EXPECT_EQ(triples.ToList(), (std::vector<std::string>{"1a0", "1b0", "2a0", "2b0"}));
  EXPECT_EQ(IterTools::Product(std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{3}).ToList(),
            (std::vector<Triple<int, int, int>>{{1, 2, 3}}));

  // An empty first never walks second; an empty second still walks first to its end.
  journal->events.clear();
  EXPECT_TRUE(IterTools::Product(Instrumented<int>("A", {}, journal), Instrumented<int>("B", {1}, journal))
                  .ToList()
                  .empty());
  EXPECT_EQ(journal->Count("B.open"), 0);
  journal->events.clear();
  EXPECT_TRUE(IterTools::Product(Instrumented<int>("A", {1, 2, 3}, journal), Instrumented<int>("B", {}, journal))
                  .ToList()
                  .empty());
  // Three elements and the end make four outer advances. The empty inner input is opened once for
  // each outer element, which gives the three opens below.
  EXPECT_EQ(journal->Count("A.next"), 4);
  EXPECT_EQ(journal->Count("B.open"), 3);

  // An early stop releases the running inner walk, then the outer one.
  journal->events.clear();
  auto pass = IterTools::Product(Instrumented<int>("A", {1, 2}, journal), Instrumented<int>("B", {1, 2}, journal))
                  .GetEnumerator();
  // One step leaves both walks open, the inner one on its first element, so Release has two inputs
  // to close.
  pass->MoveNext();
  pass->Release();
  EXPECT_EQ(TailOf(journal->events, 2), (std::vector<std::string>{"B.release", "A.release"}));
}

TEST(ProductTest, ArrayFormsAreAnOdometerOverCopiesOfTheInputs) {
  using Arrays = std::vector<std::vector<int>>;
  // The right-hand position turns fastest and carries into the left one when it runs out: after
  // {0, 1} comes {1, 0}.
  EXPECT_EQ(IterTools::Product(Seq<int>{0, 1}, 2).ToList(), (Arrays{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(IterTools::Product(std::vector<Seq<int>>{Seq<int>{4, 5, 6}}).ToList(), (Arrays{{4}, {5}, {6}}));
  // The sizes multiply: 2 * 3 * 4 = 24 arrays. The vectors convert to sequences when the list is
  // built.
  EXPECT_EQ(IterTools::Product(std::vector<Seq<int>>{Range(2), Range(3), Range(4)}).ToList().size(), 24u);
  // The product over no inputs has exactly one combination, the empty one. The repeat form with a
  // count of 0 follows the same rule.
  EXPECT_EQ(IterTools::Product(std::vector<Seq<int>>{}).ToList(), (Arrays{{}})) << "one empty array";
  EXPECT_EQ(IterTools::Product(Seq<int>{1}, 0).ToList(), (Arrays{{}}));

  auto journal = std::make_shared<Journal>();
  const auto empty = IterTools::Product(std::vector<Seq<int>>{
      Instrumented("A", Range(2), journal), Instrumented("B", Range(0), journal), Instrumented("C", Range(3), journal)});
  EXPECT_TRUE(empty.ToList().empty());
  EXPECT_EQ(journal->Count("C.open"), 1) << "every input is read into its copy first";
  // The third input has three elements and a closing advance, so it is read to the end even though
  // the empty second input already makes the product empty.
  EXPECT_EQ(journal->Count("C.next"), 4);

  // Each entry of the repeat form is read on its own.
  journal->events.clear();
  // Three positions over two values give 2 * 2 * 2 = 8 arrays.
  EXPECT_EQ(IterTools::Product(Instrumented("A", Range(2), journal), 3).ToList().size(), 8u);
  EXPECT_EQ(journal->Count("A.open"), 3);
}

TEST(RangeAndRepeatTest, RangesAndRepetitions) {
  struct Case {
    int start;
    int stop;
    std::vector<int> values;
  };
  // The stop value is excluded, so {-2, 1} ends at 0. A stop at or below the start gives an empty
  // range and no error.
  for (const Case& c : std::vector<Case>{{0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {}}, {5, 2, {}}}) {
    EXPECT_EQ(IterTools::Range(c.start, c.stop).ToList(), c.values) << c.start << ".." << c.stop;
  }
  EXPECT_EQ(IterTools::Range(3).ToList(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(IterTools::Range(0).ToList().empty());
  EXPECT_TRUE(IterTools::Range(-4).ToList().empty());
  // The stop is the largest int, so the range must end without counting past it. Only the value
  // just below it is produced.
  EXPECT_EQ(IterTools::Range(2147483646, 2147483647).ToList(), (std::vector<int>{2147483646}));

  int made = 0;
  const auto repeated = IterTools::Repeat([&made] { return ++made; }, 3);
  // Building the sequence calls nothing; the factory runs once per element when a pass asks for
  // it.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(repeated.ToList(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(repeated.ToList(), (std::vector<int>{4, 5, 6})) << "each pass calls the factory again";
  for (int count : {0, -1}) {
    EXPECT_TRUE(IterTools::Repeat([&made] { return ++made; }, count).ToList().empty());
  }
  // The zero and negative counts ran no factory, so the number stays at 6 and the next element
  // made is the seventh.
  EXPECT_EQ(made, 6);
  auto first = repeated.GetEnumerator();
  first->MoveNext();
  first->Release();
  EXPECT_EQ(made, 7) << "a consumer that stops after k elements made k";

  int actions = 0;
  // A callable that returns nothing selects the immediate form: the actions have run when the call
  // returns, with no sequence to walk. A negative count runs none.
  IterTools::Repeat([&actions] { ++actions; }, 3);
  EXPECT_EQ(actions, 3);
  IterTools::Repeat([&actions] { ++actions; }, -2);
  EXPECT_EQ(actions, 3);
}

}  // namespace
}  // namespace corbelin

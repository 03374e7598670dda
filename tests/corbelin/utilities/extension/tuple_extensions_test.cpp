/*
 * Checks TupleExtensions, which runs the usual sequence queries over pairs but passes the two
 * parts to the callback as separate arguments. Most tests share the constant kPairs. The cases
 * cover matches, misses and empty input, then the lazy operators and how often they call back, and
 * finally the methods that collect or walk pairs at once. Failure texts are compared in full, so
 * rewording one breaks a test.
 */
#include "corbelin/utilities/extension/tuple_extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

using testing::Instrumented;
using testing::Journal;
using P = Pair<int, std::string>;

// "a" occurs twice, at 1 and 3, so first and last matches differ and grouping has something to
// join. Changing an entry shifts many expected values below.
const std::vector<P> kPairs = {{1, "a"}, {2, "b"}, {3, "a"}, {4, "c"}};

TEST(TupleExtensionsTest, QueriesTakeAFunctionOfTheTwoParts) {
  auto isA = [](int, const std::string& s) { return s == "a"; };
  EXPECT_EQ(TupleExtensions::First(kPairs, isA), (P{1, "a"}));
  EXPECT_EQ(TupleExtensions::Last(kPairs, isA), (P{3, "a"}));
  EXPECT_EQ(TupleExtensions::Single(kPairs, [](int n, const std::string&) { return n == 2; }), (P{2, "b"}));
  // No number exceeds 9, so the result is a default-made pair: 0 and the empty string.
  EXPECT_EQ(TupleExtensions::SingleOrDefault(kPairs, [](int n, const std::string&) { return n > 9; }), (P{0, ""}));
  EXPECT_EQ(TupleExtensions::FirstOrDefault(kPairs, [](int, const std::string& s) { return s == "z"; }), (P{0, ""}));
  // Both 1 and 2 satisfy n < 3; the later pair wins.
  EXPECT_EQ(TupleExtensions::LastOrDefault(kPairs, [](int n, const std::string&) { return n < 3; }), (P{2, "b"}));
  EXPECT_TRUE(TupleExtensions::Any(kPairs, isA));
  EXPECT_FALSE(TupleExtensions::All(kPairs, isA));
  EXPECT_EQ(TupleExtensions::Aggregate(kPairs, std::string(">"),
                                       [](std::string run, int n, const std::string& s) { return run + std::to_string(n) + s; }),
            ">1a2b3a4c");
  EXPECT_EQ(TupleExtensions::Max(kPairs, [](int n, const std::string&) { return n; }), 4);
  EXPECT_EQ(TupleExtensions::Min(kPairs, [](int, const std::string& s) { return s; }), "a");
  // A second match fails even when both matching pairs are equal.
  const std::vector<P> twins = {{1, "a"}, {1, "a"}};
  try {
    TupleExtensions::Single(twins, isA);
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Sequence contains more than one matching element");
  }
  // The default stands in only for a missing match. More than one match is still a failure.
  EXPECT_THROW(TupleExtensions::SingleOrDefault(twins, isA), InvalidOperationError);
}

TEST(TupleExtensionsTest, AnEmptyInput) {
  const std::vector<P> none;
  auto any = [](int, const std::string&) { return true; };
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one initializer list.
  for (auto call : {+[](const std::vector<P>& v) { TupleExtensions::First(v, [](int, const std::string&) { return true; }); },
                    +[](const std::vector<P>& v) { TupleExtensions::Last(v, [](int, const std::string&) { return true; }); },
                    +[](const std::vector<P>& v) { TupleExtensions::Single(v, [](int, const std::string&) { return true; }); }}) {
    try {
      call(none);
      FAIL();
    } catch (const InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
  }
  EXPECT_EQ(TupleExtensions::FirstOrDefault(none, any), (P{}));
  EXPECT_FALSE(TupleExtensions::Any(none, any));
  // With no pairs there is none to break the condition, so All holds while Any does not.
  EXPECT_TRUE(TupleExtensions::All(none, any));
  // The seed comes back as it was, because the callback is not called for an empty input.
  EXPECT_EQ(TupleExtensions::Aggregate(none, 7, [](int run, int, const std::string&) { return run + 1; }), 7);
  EXPECT_TRUE(TupleExtensions::ToDictionary(none).empty());
  EXPECT_TRUE(TupleExtensions::Unzip(none).Item1.empty());
  EXPECT_TRUE(TupleExtensions::Split(none, any).Item2.empty());
  EXPECT_TRUE(TupleExtensions::Where(none, any).ToList().empty());
  try {
    TupleExtensions::Max(none, [](int n, const std::string&) { return n; });
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Sequence contains no elements");
  }
  // A result type with an absent value gives absent, and absent results are skipped.
  EXPECT_EQ(TupleExtensions::Min(none, [](int n, const std::string&) { return std::optional<int>(n); }), std::nullopt);
  // The pair with 1 gives no value and is passed over, so the minimum of 2, 3 and 4 is 2. An empty
  // optional orders below any value, so a plain comparison would have picked it.
  EXPECT_EQ(TupleExtensions::Min(kPairs,
                                 [](int n, const std::string&) { return n == 1 ? std::nullopt : std::optional<int>(n); }),
            2);
}

TEST(TupleExtensionsTest, LazyOperatorsCallTheFunctionOncePerPairPerPass) {
  int calls = 0;
  const auto evens = TupleExtensions::Where(kPairs, [&calls](int n, const std::string&) {
    ++calls;
    return n % 2 == 0;
  });
  // Building the operator calls nothing; the work starts with the first pass.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(evens.ToList(), (std::vector<P>{{2, "b"}, {4, "c"}}));
  EXPECT_EQ(evens.ToList().size(), 2u);
  // Two passes over four pairs make eight calls, so the results of the first pass are not kept for
  // the second.
  EXPECT_EQ(calls, 8);

  EXPECT_EQ(TupleExtensions::Select(kPairs, [](int n, const std::string& s) { return s + std::to_string(n); }).ToList(),
            (std::vector<std::string>{"a1", "b2", "a3", "c4"}));
  // Each n is repeated n % 3 times: 1 once, 2 twice, 3 not at all and 4 once.
  EXPECT_EQ(TupleExtensions::SelectMany(kPairs, [](int n, const std::string&) { return std::vector<int>(n % 3, n); })
                .ToList(),
            (std::vector<int>{1, 2, 2, 4}));

  // Groups appear in the order their keys are first met, a, b, c, and their elements are whole
  // pairs rather than one part.
  const auto groups = TupleExtensions::GroupBy(kPairs, [](int, const std::string& s) { return s; }).ToList();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].Key, "a");
  EXPECT_EQ(groups[0].Elements, (std::vector<P>{{1, "a"}, {3, "a"}}));
  EXPECT_EQ(groups[1].Key, "b");

  const auto ordered = TupleExtensions::OrderBy(kPairs, [](int, const std::string& s) { return s; });
  EXPECT_EQ(ordered.ToList(), (std::vector<P>{{1, "a"}, {3, "a"}, {2, "b"}, {4, "c"}})) << "stable";
  // ThenBy only reorders ties of the first key and takes the whole pair. Negating the number puts
  // 3 before 1 among the "a" pairs, while "b" and "c" stay in place.
  EXPECT_EQ(ordered.ThenBy([](const P& p) { return -p.Item1; }).ToList(),
            (std::vector<P>{{3, "a"}, {1, "a"}, {2, "b"}, {4, "c"}}));

  // A missing function fails only when a pass reaches its first pair.
  const std::function<bool(int, const std::string&)> missing;
  // Calling an empty std::function throws bad_function_call. Where accepts it without a call, so
  // the failure surfaces in ToList, and an empty input does not trigger it.
  const auto lazy = TupleExtensions::Where(kPairs, missing);
  EXPECT_THROW(lazy.ToList(), std::bad_function_call);
  EXPECT_TRUE(TupleExtensions::Where(std::vector<P>{}, missing).ToList().empty());
}

TEST(TupleExtensionsTest, CollectingAndWalkingPairs) {
  const auto dictionary = TupleExtensions::ToDictionary(std::vector<P>{{1, "a"}, {2, "b"}});
  EXPECT_EQ(dictionary.at(2), "b");
  // The two pairs are identical, yet the repeated key still fails instead of being merged or
  // overwritten.
  EXPECT_THROW(TupleExtensions::ToDictionary(std::vector<P>{{1, "a"}, {1, "a"}}), DuplicateKeyError);
  const std::vector<Pair<std::shared_ptr<int>, int>> nullKey = {{nullptr, 1}};
  EXPECT_THROW(TupleExtensions::ToDictionary(nullKey), ArgumentNullError);

  const auto [numbers, letters] = TupleExtensions::Unzip(kPairs);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(letters, (std::vector<std::string>{"a", "b", "a", "c"}));
  // Item1 takes the pairs for which the function returned true, in their original order.
  const auto parts = TupleExtensions::Split(kPairs, [](int n, const std::string&) { return n > 2; });
  EXPECT_EQ(parts.Item1, (std::vector<P>{{3, "a"}, {4, "c"}}));

  // The function gets copies: changing them leaves the pairs alone.
  std::vector<P> pairs = {{1, "a"}};
  // The lambda takes plain references, so it can write to its arguments; the writes land in the
  // copies.
  TupleExtensions::ForEach(pairs, [](int& n, std::string& s) {
    n = 9;
    s = "z";
  });
  EXPECT_EQ(pairs[0], (P{1, "a"}));

  std::vector<P> shrinking = kPairs;
  int visited = 0;
  // Each call removes an entry from the list being walked. Four visits, although the list has
  // shrunk to two entries after the second, show that the walk runs over a snapshot.
  TupleExtensions::SafeForEach(shrinking, [&](int, const std::string&) {
    ++visited;
    shrinking.pop_back();
  });
  EXPECT_EQ(visited, 4);

  auto journal = std::make_shared<Journal>();
  // The journal makes the early stop visible: of four pairs two are read, and the source is
  // released although its end was not reached.
  EXPECT_EQ(TupleExtensions::First(Instrumented<P>("S", kPairs, journal),
                                   [](int n, const std::string&) { return n == 2; }),
            (P{2, "b"}));
  EXPECT_EQ(journal->Count("S.next"), 2) << "stops at the first match";
  EXPECT_EQ(journal->Count("S.release"), 1);
}

}  // namespace
}  // namespace corbelin

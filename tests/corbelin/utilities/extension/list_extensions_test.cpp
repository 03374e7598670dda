/*
 * Checks list and dictionary helpers: walks, searches, lazy sequences, guarded adds and removals,
 * extremes, copies and padding. Most cases sit at the edges, such as empty input, null elements,
 * ties, bad indexes and callbacks that throw. Call counters and a shared journal show how far a
 * helper walks and when it lets go of its source, which the returned value alone would not reveal.
 * The small Animal hierarchy supplies elements whose runtime type differs from their declared
 * type. Each test builds its own data, so their order does not matter.
 */
#include "corbelin/utilities/extension/list_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <set>
#include <typeindex>
#include <vector>

#include "corbelin/utilities/extension/instrumented_sequence.h"

namespace corbelin {
namespace {

TEST(ListExtensionsTest, ForEachVisitsEveryElementInOrderAndStopsAtAFailure) {
  std::vector<int> list = {1, 2, 3};
  std::vector<int> seen;
  ListExtensions::ForEach(list, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, list);

  seen.clear();
  EXPECT_THROW(ListExtensions::ForEach(list,
                                       [&seen](int v) {
                                         // The value is recorded before the throw, so 2 appears in
                                         // the list and 3 is never reached.
                                         seen.push_back(v);
                                         if (v == 2) throw std::runtime_error("stop");
                                       }),
               std::runtime_error);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));

  std::vector<int> empty;
  ListExtensions::ForEach(empty, [](int) { FAIL(); });
}

// Appending inside the action can reallocate the vector and invalidate iterators into it. The
// first call completes, and the change is reported before a second element is visited.
TEST(ListExtensionsTest, ForEachFailsWhenTheActionChangesTheList) {
  std::vector<int> list = {1, 2, 3};
  int calls = 0;
  EXPECT_THROW(ListExtensions::ForEach(list,
                                       [&](int) {
                                         ++calls;
                                         list.push_back(0);
                                       }),
               InvalidOperationError);
  EXPECT_EQ(calls, 1);
}

TEST(ListExtensionsTest, FirstIndexFindsTheSmallestMatchingPosition) {
  struct Case {
    std::vector<int> list;
    int wanted;
    int index;
    // Number of predicate calls expected. In {5, 1, 1} the match at position 1 takes two calls,
    // while a miss tests the whole list and gives -1.
    int tested;
  };
  const std::vector<Case> cases = {
      {{}, 1, -1, 0}, {{5, 1, 1}, 1, 1, 2}, {{1}, 1, 0, 1}, {{2, 3}, 1, -1, 2},
  };
  for (const Case& c : cases) {
    int tested = 0;
    EXPECT_EQ(ListExtensions::FirstIndex(c.list,
                                         [&](int v) {
                                           ++tested;
                                           return v == c.wanted;
                                         }),
              c.index);
    EXPECT_EQ(tested, c.tested) << "later elements are not tested";
  }
}

TEST(ListExtensionsTest, GetOrDefaultNeverAdds) {
  const std::map<std::string, int> dictionary = {{"a", 1}};
  EXPECT_EQ(ListExtensions::GetOrDefault(dictionary, "a"), 1);
  // A missing key gives the default value of the mapped type, 0 for int. The map is const, so the
  // lookup cannot insert an entry the way operator[] would.
  EXPECT_EQ(ListExtensions::GetOrDefault(dictionary, "b"), 0);
  EXPECT_EQ(dictionary.size(), 1u);

  // The map really holds an entry under nullopt, so the empty result below comes from skipping the
  // lookup and not from a missing key.
  const std::map<std::optional<int>, std::string> byOptional = {{std::nullopt, "stored under null"}, {3, "three"}};
  EXPECT_EQ(ListExtensions::GetOrDefault(byOptional, std::nullopt), "") << "an empty key is never looked up";
  EXPECT_EQ(ListExtensions::GetOrDefault(byOptional, 3), "three");
}

// [SECTION] Walks, searches and lazy sequences

struct Animal {
  virtual ~Animal() = default;
  explicit Animal(std::string n = "") : name(std::move(n)) {}
  std::string name;
  // The added quote mark tells a copy from its source: "tom" becomes "tom'". Being virtual, the
  // call reaches the override of the element's runtime type.
  virtual std::shared_ptr<Animal> Clone() const { return std::make_shared<Animal>(name + "'"); }
};
// Overrides Clone so that the copy is again a Cat. With the inherited version the copy would be a
// plain Animal, and the dynamic_cast in the clone test would give null.
struct Cat : Animal {
  using Animal::Animal;
  std::shared_ptr<Animal> Clone() const override { return std::make_shared<Cat>(name + "'"); }
};
// Its Clone returns a plain Animal, which cannot be cast back to Liar. That provides the failing
// cast in the clone test; elsewhere the type serves as one that no element has.
struct Liar : Animal {
  using Animal::Animal;
  std::shared_ptr<Animal> Clone() const override { return std::make_shared<Animal>("not a liar"); }
};

TEST(ListExtensionsTest, CountWalksOnlySequencesWithoutACount) {
  auto journal = std::make_shared<testing::Journal>();
  EXPECT_EQ(ListExtensions::Count(testing::Instrumented<int>("S", {1, 2, 3}, journal)), 3);
  // The walk must release its source exactly once.
  EXPECT_EQ(journal->Count("S.release"), 1);
  EXPECT_EQ(ListExtensions::Count(Seq<int>{}), 0);
  EXPECT_EQ(ListExtensions::Count(std::vector<int>{4, 5}), 2);
}

TEST(ListExtensionsTest, PositionalWalksAndSearches) {
  const std::vector<std::string> letters = {"a", "b", "c"};
  std::vector<std::string> calls;
  ListExtensions::ForEachIndex(letters, [&](const std::string& s, int i) { calls.push_back(s + std::to_string(i)); });
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1", "c2"}));

  int tests = 0;
  // The comma expression counts the call and then matches anything, so -1 together with a zero
  // count proves that the predicate never ran.
  EXPECT_EQ(ListExtensions::IndexOf(std::vector<int>{}, [&](int) { return ++tests, true; }), -1);
  EXPECT_EQ(tests, 0);
  EXPECT_EQ(ListExtensions::IndexOf(Seq<int>{5, 6, 7, 6}, [](int v) { return v == 6; }), 1);

  const std::vector<std::shared_ptr<Animal>> animals = {std::make_shared<Animal>("dog"), nullptr,
                                                        std::make_shared<Cat>("tom")};
  // The null entry between "dog" and "tom" is passed over without failing.
  EXPECT_EQ(ListExtensions::FirstOfTypeOrDefault<Cat>(animals)->name, "tom");
  EXPECT_EQ(ListExtensions::FirstOfTypeOrDefault<Liar>(animals), nullptr);

  EXPECT_EQ(ListExtensions::NullIndices(animals).ToList(), (std::vector<int>{1}));
  // Zero is an ordinary int, not a null, so neither position is reported.
  EXPECT_TRUE(ListExtensions::NullIndices(std::vector<int>{0, 0}).ToList().empty()) << "plain values are never empty";
  const std::vector<std::shared_ptr<int>> holes = {std::make_shared<int>(1), nullptr, std::make_shared<int>(2), nullptr};
  EXPECT_EQ(ListExtensions::NullIndices(holes).ToList(), (std::vector<int>{1, 3}));

  const std::vector<std::shared_ptr<Animal>> kinds = {std::make_shared<Animal>(), std::make_shared<Cat>()};
  // The declared element type is a pointer to Animal in both cases; the result reports the type of
  // the object pointed to.
  EXPECT_EQ(ListExtensions::Types(kinds).ToList(),
            (std::vector<std::type_index>{typeid(Animal), typeid(Cat)}));
  // This list has a null at position 1, which has no object to take a type from.
  EXPECT_THROW(ListExtensions::Types(animals).ToList(), NullReferenceError);

  const std::vector<int> seven = {0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(ListExtensions::EveryNthElement(seven, 1).ToList(), seven);
  // Counting starts at the first element, so a step of 3 over seven elements takes positions 0, 3
  // and 6.
  EXPECT_EQ(ListExtensions::EveryNthElement(seven, 3).ToList(), (std::vector<int>{0, 3, 6}));
  EXPECT_THROW(ListExtensions::EveryNthElement(seven, 0).ToList(), ArgumentOutOfRangeError);
}

TEST(ListExtensionsTest, ZipApplyStopsAtTheShorterAndReleasesBoth) {
  struct Case {
    int left;
    int right;
    int calls;
    int leftAdvances;
    int rightAdvances;
  };
  // The left side is advanced first. With 3 and 5 elements, the fourth left advance finds the end
  // and the right side is not touched again, giving 4 and 3. With 5 and 3, the fourth left advance
  // succeeds and the fourth right one ends the walk, giving 4 and 4.
  for (const Case& c : {Case{3, 5, 3, 4, 3}, Case{5, 3, 3, 4, 4}}) {
    auto journal = std::make_shared<testing::Journal>();
    std::vector<int> l(static_cast<std::size_t>(c.left), 1);
    std::vector<int> r(static_cast<std::size_t>(c.right), 2);
    int calls = 0;
    ListExtensions::ZipApply(testing::Instrumented("L", l, journal), testing::Instrumented("R", r, journal),
                             [&calls](int, int) { ++calls; });
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(journal->Count("L.next"), c.leftAdvances);
    EXPECT_EQ(journal->Count("R.next"), c.rightAdvances);
    // The sources are released in reverse order, right before left, as the last two events of the
    // walk.
    EXPECT_EQ(journal->events.back(), "L.release");
    EXPECT_EQ(journal->events[journal->events.size() - 2], "R.release");
  }
}

// [SECTION] Reads, adds and removals

TEST(ListExtensionsTest, PositionalReadsFallBack) {
  const std::vector<std::string> list = {"a", "b"};
  EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, 1), "b");
  // Negative indexes and those at or past the size give a default-constructed value instead of
  // failing.
  EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, -1), "");
  EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(list, 2), "");
  const int array[] = {4, 5, 6};
  EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(array, 2), 6);
  EXPECT_EQ(ListExtensions::GetAtIndexOrDefault(array, 3), 0);

  platform::Random random(7);
  // No element of the list is empty, so an empty string could only come from outside it.
  for (int i = 0; i < 50; ++i) EXPECT_NE(ListExtensions::Random(list, random), "");
  EXPECT_THROW(ListExtensions::Random(std::vector<int>{}, random), std::out_of_range);
}

TEST(ListExtensionsTest, GuardedAddsAndRemovals) {
  // A set of shared pointers can hold a null pointer as a member, so its staying empty shows that
  // the helper filtered the value.
  std::set<std::shared_ptr<int>> set;
  ListExtensions::AddNonNull(set, std::shared_ptr<int>());
  EXPECT_TRUE(set.empty());
  ListExtensions::AddNonNull(set, std::make_shared<int>(1));
  EXPECT_EQ(set.size(), 1u);

  std::map<std::shared_ptr<int>, std::shared_ptr<int>> dict;
  ListExtensions::AddNonNullKey(dict, std::shared_ptr<int>(), std::make_shared<int>(1));
  EXPECT_TRUE(dict.empty());
  const auto key = std::make_shared<int>(2);
  ListExtensions::AddNonNullKey(dict, key, std::shared_ptr<int>());
  EXPECT_EQ(dict.size(), 1u) << "an empty value is added";
  // Only the key is guarded. A key already present raises an error, whereas std::map::insert would
  // quietly keep the old entry.
  EXPECT_THROW(ListExtensions::AddNonNullKey(dict, key, std::shared_ptr<int>()), DuplicateKeyError);

  std::vector<int> list = {1, 2, 2};
  EXPECT_TRUE(ListExtensions::AddOnce(list, 3));
  EXPECT_FALSE(ListExtensions::AddOnce(list, 3));
  // The list is {1, 2, 2, 3} at this point. The first 2, at position 1, becomes 9 in place and the
  // second stays.
  ListExtensions::AddOrReplace(list, 9, [](int v) { return v == 2; });
  EXPECT_EQ(list, (std::vector<int>{1, 9, 2, 3})) << "only the first match is replaced";
  // Nothing matches, so the value goes to the end and the list grows to five elements.
  ListExtensions::AddOrReplace(list, 7, [](int v) { return v > 100; });
  EXPECT_EQ(list.back(), 7);
  EXPECT_FALSE(ListExtensions::RemoveFirst(list, [](int v) { return v > 100; }));
  EXPECT_TRUE(ListExtensions::RemoveFirst(list, [](int v) { return v == 9; }));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 7}));
}

TEST(ListExtensionsTest, GetOrAddAppendsOnlyWhenTheSearchGivesAnEmptyValue) {
  std::vector<std::shared_ptr<Animal>> animals = {std::make_shared<Animal>("dog")};
  const auto dog = ListExtensions::GetOrAdd(animals, [](const auto& a) { return a && a->name == "dog"; });
  EXPECT_EQ(dog, animals[0]);
  EXPECT_EQ(animals.size(), 1u);
  const auto made = ListExtensions::GetOrAdd(animals, [](const auto& a) { return a && a->name == "cat"; },
                                             [] { return std::make_shared<Animal>("cat"); });
  EXPECT_EQ(made->name, "cat");
  EXPECT_EQ(animals.size(), 2u);
  // With no factory given, a miss still yields a new non-null element, and the list grows to
  // three.
  const auto fresh = ListExtensions::GetOrAdd(animals, [](const auto&) { return false; });
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(animals.size(), 3u);

  std::vector<int> plain = {1, 2};
  // A failed search over ints gives 0, which counts as a value and not as empty. The 5 from the
  // factory is therefore neither returned nor added.
  EXPECT_EQ(ListExtensions::GetOrAdd(plain, [](int v) { return v == 5; }, [] { return 5; }), 0);
  EXPECT_EQ(plain.size(), 2u) << "a list of plain values never grows";
}

// [SECTION] Extremes and statistics

TEST(ListExtensionsTest, ExtremeElementsByDistance) {
  const std::vector<int> values = {5, 1, 1, 9};
  EXPECT_EQ(ListExtensions::MinObj(values, [](int v) { return static_cast<float>(v); }), 1);
  EXPECT_EQ(ListExtensions::MaxObj(values, [](int v) { return static_cast<double>(v); }), 9);
  EXPECT_EQ(ListExtensions::MaxObj(std::vector<int>{}, [](int) -> double {
              // ADD_FAILURE is used because FAIL contains a bare return, which does not compile in
              // a lambda that returns a value.
              ADD_FAILURE() << "not called";
              return 0;
            }),
            0);
  // For references the first element is always taken; NaN never beats it.
  const std::vector<std::shared_ptr<Animal>> animals = {std::make_shared<Animal>("a"), std::make_shared<Animal>("b")};
  // Every ordered comparison with NaN is false, so "b" cannot displace "a". Without taking the
  // first element unconditionally, the result would be null.
  EXPECT_EQ(ListExtensions::MaxObj(animals, [](const auto&) { return std::nanf(""); })->name, "a");
  // Ties keep the earlier.
  std::vector<std::pair<std::string, float>> tied = {{"x", 2}, {"y", 1}, {"z", 1}};
  EXPECT_EQ(ListExtensions::MinObj(tied, [](const auto& p) { return p.second; }).first, "y");

  EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{3, 1, 1}), 1);
  EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{}), 0);
  // Follows the negative, zero or positive convention. The subtraction cannot overflow for the
  // small values used here.
  auto cmp = [](int a, int b) { return a - b; };
  // The two overloads differ on an empty list: 0 without a comparer, -1 with one. A 0 from the
  // plain form therefore does not prove that an element exists.
  EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{}, cmp), -1);
  EXPECT_EQ(ListExtensions::MinIndex(std::vector<int>{3, 1, 1}, cmp), 1);

  std::vector<int> unsorted = {5, 1, 4, 2};
  // Sorted, the values are {1, 2, 4, 5}, and position 4 / 2 = 2 holds 4. An even count takes the
  // upper middle element and does not average 2 and 4.
  EXPECT_EQ(ListExtensions::Median(unsorted, false), 4);
  EXPECT_EQ(unsorted, (std::vector<int>{5, 1, 4, 2})) << "the list is left as it was";
  EXPECT_EQ(ListExtensions::Median(std::vector<int>{1, 2, 4, 5}, true), 4);
  // The flag says that the list is already sorted, so no sorting takes place. Position 2 of {5, 1,
  // 4, 2} happens to hold 4 as well.
  EXPECT_EQ(ListExtensions::Median(unsorted, true), 4) << "the element at position 2, trusted";
  EXPECT_EQ(ListExtensions::Median(std::vector<int>{}, false), 0);

  // An empty list counts as not all the same. Whenever the flag is false, as for {7, 8} below, the
  // value is the default and not the first element.
  EXPECT_EQ(ListExtensions::AllSame(std::vector<int>{}), (Pair<bool, int>{false, 0}));
  EXPECT_EQ(ListExtensions::AllSame(std::vector<int>{7, 7, 7}), (Pair<bool, int>{true, 7}));
  EXPECT_EQ(ListExtensions::AllSame(Seq<int>{7, 8}), (Pair<bool, int>{false, 0}));
}

// [SECTION] Copies, splits and padding

TEST(ListExtensionsTest, ClonesSplitsAndPadding) {
  const std::vector<std::shared_ptr<Animal>> animals = {std::make_shared<Cat>("tom"), std::make_shared<Animal>("rex")};
  const auto clones = ListExtensions::Clone(animals);
  ASSERT_EQ(clones.size(), 2u);
  EXPECT_EQ(clones[0]->name, "tom'");
  // The list is declared with Animal pointers, yet the copy of a Cat must still be a Cat.
  EXPECT_NE(dynamic_cast<Cat*>(clones[0].get()), nullptr);
  EXPECT_NE(clones[0], animals[0]);
  EXPECT_THROW(ListExtensions::Clone(std::vector<std::shared_ptr<Animal>>{nullptr}), NullReferenceError);
  // The elements are declared as Liar, so each copy has to be cast back to that type, and the
  // plain Animal from its Clone fails.
  EXPECT_THROW(ListExtensions::Clone(std::vector<std::shared_ptr<Liar>>{std::make_shared<Liar>("l")}),
               InvalidCastError);

  const auto parts = ListExtensions::SplitOnPredicate(std::vector<int>{}, [](int) { return true; });
  EXPECT_TRUE(parts.Item1.empty());
  EXPECT_TRUE(parts.Item2.empty());

  struct Case {
    int len;
    std::vector<int> expected;
  };
  // Padding uses default values and never shortens: a length of 4 adds two zeros to {4, 5}, while
  // 1, 0 and -3 leave both elements in place.
  for (const Case& c : {Case{4, {4, 5, 0, 0}}, Case{1, {4, 5}}, Case{0, {4, 5}}, Case{-3, {4, 5}}}) {
    EXPECT_EQ(ListExtensions::EnsureMinLength(std::vector<int>{4, 5}, c.len).ToList(), c.expected) << c.len;
  }
}

}  // namespace
}  // namespace corbelin

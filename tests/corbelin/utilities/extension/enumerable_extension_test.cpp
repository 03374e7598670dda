#include "corbelin/utilities/extension/enumerable_extension.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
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
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.next", "S.next", "S.release"}));

  journal->events.clear();
  EXPECT_THROW(EnumerableExtension::ForEach(Instrumented<int>("S", {1, 2}, journal),
                                            [](int) { throw std::runtime_error("action"); }),
               std::runtime_error);
  EXPECT_EQ(journal->events, (std::vector<std::string>{"S.open", "S.next", "S.release"}));

  std::map<int, int> dictionary = {{1, 1}, {2, 2}};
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

}  // namespace
}  // namespace corbelin

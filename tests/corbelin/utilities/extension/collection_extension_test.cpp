/*
 * Checks CollectionExtension helpers for reading by index with a fallback, adding under a
 * condition, testing containment, and writing at an index that may lie past the end. Several cases
 * run on more than one container type, because the helpers accept sequences with and without
 * direct indexing as well as sets.
 */
#include "corbelin/utilities/extension/collection_extension.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <list>
#include <string>
#include <vector>

namespace corbelin {
namespace {

TEST(CollectionExtensionTest, IndexOrDefaultFallsBackOutsideTheRange) {
  const std::vector<std::string> indexed = {"a", "b", "c"};
  // A std::list has no operator[], so the same cases also run where the element must be reached by
  // walking.
  const std::list<std::string> walked(indexed.begin(), indexed.end());
  struct Case {
    int index;
    std::string expected;
  };
  const std::vector<Case> cases = {{0, "a"}, {2, "c"}, {-1, ""}, {3, ""}, {100, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(CollectionExtension::IndexOrDefault(indexed, c.index), c.expected) << c.index;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(walked, c.index), c.expected) << c.index;
    // An empty expectation marks an index outside the range, which works because none of the three
    // elements is empty. Those cases should now give the explicit default "d", while valid indices
    // still give their element.
    const std::string withDefault = c.expected.empty() ? "d" : c.expected;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(indexed, c.index, "d"), withDefault) << c.index;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(walked, c.index, "d"), withDefault) << c.index;
  }
  EXPECT_EQ(CollectionExtension::IndexOrDefault(std::vector<int>{}, 0), 0);
}

TEST(CollectionExtensionTest, ConditionalAddsAndContainmentTests) {
  std::vector<std::shared_ptr<int>> list;
  // The return value tells whether the element was added; a null is skipped and the list stays as
  // it was.
  EXPECT_FALSE(CollectionExtension::AddNotNull(list, std::shared_ptr<int>()));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(CollectionExtension::AddNotNull(list, std::make_shared<int>(1)));
  std::vector<int> plain;
  EXPECT_TRUE(CollectionExtension::AddNotNull(plain, 0)) << "a plain value is never null";

  std::set<std::string> set = {"a"};
  EXPECT_FALSE(CollectionExtension::AddUnique(set, std::string("a")));
  EXPECT_TRUE(CollectionExtension::AddUnique(set, std::string("b")));
  std::vector<int> ordered = {1};
  // A vector would accept a duplicate, so here the helper has to look for the value before adding
  // it.
  EXPECT_FALSE(CollectionExtension::AddUnique(ordered, 1));

  const std::vector<int> source = {1, 2, 3};
  // Nothing asked for means nothing is missing, so ContainsAll is true, but there is also nothing
  // to find, so ContainsAny is false.
  EXPECT_TRUE(CollectionExtension::ContainsAll(source, std::vector<int>{}));
  EXPECT_FALSE(CollectionExtension::ContainsAny(source, std::vector<int>{}));
  EXPECT_TRUE(CollectionExtension::ContainsAll(source, std::vector<int>{3, 1}));
  EXPECT_FALSE(CollectionExtension::ContainsAll(source, std::vector<int>{3, 4}));
  // The two containers need not be of the same type: a set is searched for the elements of a
  // vector.
  EXPECT_TRUE(CollectionExtension::ContainsAny(set, std::vector<std::string>{"z", "b"}));
  EXPECT_TRUE(CollectionExtension::HasIndex(source, 2));
  EXPECT_FALSE(CollectionExtension::HasIndex(source, 3));
  EXPECT_FALSE(CollectionExtension::HasIndex(source, -1));
}

TEST(CollectionExtensionTest, InsertAtIndexPadsThenOverwrites) {
  std::vector<int> empty;
  // Index 3 in an empty vector: places 0 to 2 are filled with the default 0, then 7 is stored,
  // leaving a size of index + 1.
  CollectionExtension::InsertAtIndex(empty, 3, 7);
  EXPECT_EQ(empty, (std::vector<int>{0, 0, 0, 7}));
  std::vector<int> list = {1, 2, 3};
  CollectionExtension::InsertAtIndex(list, 1, 7);
  EXPECT_EQ(list, (std::vector<int>{1, 7, 3})) << "overwrites, the others do not move";
  // A negative index throws; converted to an unsigned size it would ask for an enormous padding.
  EXPECT_THROW(CollectionExtension::InsertAtIndex(list, -1, 7), std::out_of_range);
}

}  // namespace
}  // namespace corbelin

#include "corbelin/utilities/extension/collection_extension.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace corbelin {
namespace {

TEST(CollectionExtensionTest, IndexOrDefaultFallsBackOutsideTheRange) {
  const std::vector<std::string> indexed = {"a", "b", "c"};
  const std::list<std::string> walked(indexed.begin(), indexed.end());
  struct Case {
    int index;
    std::string expected;
  };
  const std::vector<Case> cases = {{0, "a"}, {2, "c"}, {-1, ""}, {3, ""}, {100, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(CollectionExtension::IndexOrDefault(indexed, c.index), c.expected) << c.index;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(walked, c.index), c.expected) << c.index;
    const std::string withDefault = c.expected.empty() ? "d" : c.expected;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(indexed, c.index, "d"), withDefault) << c.index;
    EXPECT_EQ(CollectionExtension::IndexOrDefault(walked, c.index, "d"), withDefault) << c.index;
  }
  EXPECT_EQ(CollectionExtension::IndexOrDefault(std::vector<int>{}, 0), 0);
}

}  // namespace
}  // namespace corbelin

#include "corbelin/utilities/extension/collection_extensions.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>

namespace corbelin {
namespace {

TEST(CollectionExtensionsTest, DequeueOrDefaultTakesTheHeadOrFallsBack) {
  std::queue<int> empty;
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(empty), 0);
  EXPECT_TRUE(empty.empty());

  std::queue<std::string> queue;
  queue.push("a");
  queue.push("b");
  int factoryCalls = 0;
  auto factory = [&factoryCalls] {
    ++factoryCalls;
    return std::string("made");
  };
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue, factory), "a");
  EXPECT_EQ(factoryCalls, 0);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), "b");
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue), "b");
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue, factory), "made");
  EXPECT_EQ(factoryCalls, 1);
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace corbelin

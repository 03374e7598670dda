/*
 * Pins how the collection helpers treat empty containers and in which order elements leave them.
 * Each test builds small containers, drives them through the helpers, and checks both the returned
 * value and what is left behind. Later steps rely on the state left by earlier ones, so inserting
 * or reordering calls inside a test changes the expectations that follow.
 */
#include "corbelin/utilities/extension/collection_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>
#include <queue>
#include <string>

namespace corbelin {
namespace {

TEST(CollectionExtensionsTest, DequeueOrDefaultTakesTheHeadOrFallsBack) {
  std::queue<int> empty;
  // Without a factory the fallback is the value-initialized element, which is 0 for int.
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
  // Both elements are gone by now, so this is the first call to reach the factory. Its result is
  // returned but not put into the queue, which is still empty afterwards.
  EXPECT_EQ(CollectionExtensions::DequeueOrDefault(queue, factory), "made");
  EXPECT_EQ(factoryCalls, 1);
  EXPECT_TRUE(queue.empty());
}

TEST(CollectionExtensionsTest, RemovalAtAPositionFromEitherEnd) {
  std::vector<std::string> list = {"a", "b", "c"};
  CollectionExtensions::RemoveAt(list, Index::FromEnd(1));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  CollectionExtensions::RemoveAt(list, Index::FromStart(0));
  EXPECT_EQ(list, (std::vector<std::string>{"b"}));
  // FromEnd counts back from the length: FromEnd(1) named the last element above, while FromEnd(0)
  // is one past it. With one element left that is position 1, which is out of range.
  EXPECT_THROW(CollectionExtensions::RemoveAt(list, Index::FromEnd(0)), std::out_of_range);

  std::vector<int> cleared = {1, 2};
  std::vector<int> seen;
  CollectionExtensions::Clear(cleared, [&seen](int v) { seen.push_back(v); });
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_THROW(CollectionExtensions::Choice(std::vector<int>{}), std::out_of_range);
  EXPECT_EQ(CollectionExtensions::Choice(std::vector<int>{4}), 4);
}

TEST(CollectionExtensionsTest, StacksAndQueuesWithFallbacks) {
  // The values are pushed in list order, so the last one, 3, ends up on top and popping yields the
  // list reversed.
  auto stack = CollectionExtensions::ToStack(std::vector<int>{1, 2, 3});
  EXPECT_EQ(CollectionExtensions::PeekOrDefault(stack), 3);
  std::vector<int> popped;
  while (!stack.empty()) popped.push_back(CollectionExtensions::PopOrDefault(stack));
  EXPECT_EQ(popped, (std::vector<int>{3, 2, 1}));
  int factoryCalls = 0;
  EXPECT_EQ(CollectionExtensions::PopOrDefault(stack), 0);
  // The comma operator counts the call and then yields 5, so one lambda both records that it ran
  // and supplies the fallback.
  EXPECT_EQ(CollectionExtensions::PopOrDefault(stack, [&] { return ++factoryCalls, 5; }), 5);
  EXPECT_EQ(CollectionExtensions::PeekOrDefault(stack, [&] { return ++factoryCalls, 6; }), 6);
  EXPECT_TRUE(stack.empty());
  StackExtensions::PushRange(stack, std::vector<int>{7, 8});
  EXPECT_EQ(CollectionExtensions::PeekOrDefault(stack, [&] { return ++factoryCalls, 0; }), 8);
  EXPECT_EQ(factoryCalls, 2) << "a factory runs only for an empty container";

  auto queue = CollectionExtensions::ToQueue(std::vector<int>{1, 2, 3});
  EXPECT_EQ(CollectionExtensions::PeekOrDefault(queue), 1);
  EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, 2), (std::vector<int>{1, 2}));
  EXPECT_TRUE(QueueExtensions::DequeueIntoList(queue, 0).empty());
  // A count of zero or below takes nothing and is no error, unlike a count above the queue's size.
  EXPECT_TRUE(QueueExtensions::DequeueIntoList(queue, -1).empty());
  EXPECT_EQ(queue.size(), 1u);
  // Asking for more than the queue holds fails before anything is taken.
  EXPECT_THROW(QueueExtensions::DequeueIntoList(queue, 5), InvalidOperationError);
  EXPECT_EQ(queue.size(), 1u);
  QueueExtensions::AddRange(queue, Seq<int>{4, 5});
  // The 3 left over from the first take comes out before 4 and 5, which shows that AddRange
  // appends at the tail.
  EXPECT_EQ(QueueExtensions::DequeueIntoList(queue, 3), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(CollectionExtensions::PeekOrDefault(queue, [] { return 9; }), 9);
}

TEST(CollectionExtensionsTest, ViewsAndArrayShapes) {
  std::vector<int> array = {1, 2};
  const auto view = CollectionExtensions::AsReadOnly(array);
  array[0] = 5;
  EXPECT_EQ(view[0], 5) << "a view, not a copy";

  const auto rectangle = CollectionExtensions::To2DArray(std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5, 6}});
  EXPECT_EQ(rectangle.GetLength(0), 3);
  EXPECT_EQ(rectangle.GetLength(1), 2);
  EXPECT_EQ(rectangle(2, 1), 6);
  // Two shapes are refused with the same message: rows of lengths 2 and 1, and an outer vector
  // with no rows at all.
  for (const auto& jagged : {std::vector<std::vector<int>>{{1, 2}, {3}}, std::vector<std::vector<int>>{}}) {
    try {
      CollectionExtensions::To2DArray(jagged);
      FAIL();
    } catch (const InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "The given jagged array is not rectangular");
    }
  }
  EXPECT_EQ(CollectionExtensions::ToJaggedArray(rectangle), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5, 6}}));
  // Zero rows of width 5 become an empty outer vector, so the width is lost and To2DArray would
  // refuse the result.
  EXPECT_TRUE(CollectionExtensions::ToJaggedArray(Array2D<int>(0, 5)).empty());
}

}  // namespace
}  // namespace corbelin

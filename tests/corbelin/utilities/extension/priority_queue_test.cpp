/*
 * Checks the order in which PriorityQueue hands items back, with its default and a custom
 * comparison, and its failures on an empty queue or a null priority.
 */
#include "corbelin/utilities/extension/priority_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corbelin {
namespace {

// Empties the caller's queue through the reference, which leaves it ready for the empty-queue
// checks that follow.
std::vector<std::string> Drain(PriorityQueue<std::string, int>& queue) {
  std::vector<std::string> out;
  while (queue.Count() > 0) out.push_back(queue.Dequeue());
  return out;
}

TEST(PriorityQueueTest, HighestFirstAndFirstInFirstOutAmongEquals) {
  PriorityQueue<std::string, int> queue;
  queue.Enqueue("a", 1);
  queue.Enqueue("b", 5);
  queue.Enqueue("c", 5);
  queue.Enqueue("d", 3);
  EXPECT_EQ(queue.Peek(), "b");
  EXPECT_EQ(queue.Count(), 4);
  EXPECT_EQ(Drain(queue), (std::vector<std::string>{"b", "c", "d", "a"}));
  EXPECT_THROW(queue.Dequeue(), ArgumentOutOfRangeError);
  EXPECT_THROW(queue.Peek(), ArgumentOutOfRangeError);

  // The comparison is reversed: for priorities 1 and 5 it returns 4, so the lower one ranks first.
  // "a" and "c" tie at 1 and still leave in the order they were added.
  PriorityQueue<std::string, int> lowestFirst([](const int& a, const int& b) { return b - a; });
  lowestFirst.Enqueue("a", 1);
  lowestFirst.Enqueue("b", 5);
  lowestFirst.Enqueue("c", 1);
  lowestFirst.Enqueue("d", 3);
  EXPECT_EQ(Drain(lowestFirst), (std::vector<std::string>{"a", "c", "d", "b"}));

  PriorityQueue<std::string, std::shared_ptr<int>> byPointer;
  EXPECT_THROW(byPointer.Enqueue("x", nullptr), ArgumentNullError);
  // The refused item must not be left half added, so the count stays at zero.
  EXPECT_EQ(byPointer.Count(), 0);
}

}  // namespace
}  // namespace corbelin

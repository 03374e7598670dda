#pragma once
// A queue that hands out its items by priority, highest first and, among
// equal priorities, first in first out. The items sit in one array sorted by
// priority; an item is inserted in front of every item of an equal priority,
// so the last position holds the highest priority enqueued earliest.

#include <functional>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/comparison.h"
#include "corbelin/utilities/extension/nullable.h"

namespace corbelin {

template <class TElement, class TPriority>
class PriorityQueue final {
 public:
  // Negative, zero or positive, as the first priority is below, equal to or above the second.
  using Comparison = std::function<int(const TPriority&, const TPriority&)>;

  PriorityQueue() : PriorityQueue(Comparison([](const TPriority& a, const TPriority& b) { return CompareValues(a, b); })) {}
  explicit PriorityQueue(Comparison comparison)
      // Equal priorities never compare equal: a new item goes in front of them.
      : compare_([comparison = std::move(comparison)](const TPriority& a, const TPriority& b) {
          const int result = comparison(a, b);
          return result == 0 ? 1 : result;
        }) {}

  int Count() const { return static_cast<int>(items_.size()); }

  // A missing (null) priority fails with ArgumentNullError; the queue is unchanged.
  void Enqueue(TElement element, TPriority priority) {
    if (IsEmptyValue(priority)) throw ArgumentNullError("key");
    std::size_t low = 0;
    std::size_t high = items_.size();
    while (low < high) {
      const std::size_t probe = low + (high - low) / 2;
      if (compare_(items_[probe].first, priority) < 0) {
        low = probe + 1;
      } else {
        high = probe;
      }
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(low), {std::move(priority), std::move(element)});
  }

  // The item of the highest priority (enqueued earliest among equals). An
  // empty queue fails with ArgumentOutOfRangeError and changes nothing.
  TElement Dequeue() {
    CheckNotEmpty();
    TElement element = std::move(items_.back().second);
    items_.pop_back();
    return element;
  }
  const TElement& Peek() const {
    CheckNotEmpty();
    return items_.back().second;
  }

 private:
  void CheckNotEmpty() const {
    if (items_.empty()) throw ArgumentOutOfRangeError("index", "-1");
  }

  std::function<int(const TPriority&, const TPriority&)> compare_;
  std::vector<std::pair<TPriority, TElement>> items_;
};

}  // namespace corbelin

#pragma once
// Helpers over lists, stacks, queues and arrays: removal at a position that
// may count from the end, a random element, clear with an action, stacks and
// queues made from sequences, peeks, pops and dequeues that fall back instead
// of failing on an empty container, a read-only view of an array, and
// conversions between jagged and rectangular arrays.

#include <queue>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/array_2d.h"
#include "corbelin/utilities/extension/enumerable_extension.h"
#include "corbelin/utilities/extension/read_only_collection.h"
#include "corbelin/utilities/extension/sequence.h"
#include "platform/core/random.h"

namespace corbelin {

// A position counted from the start, or from the end (1 from the end is the last).
struct Index {
  int value = 0;
  bool fromEnd = false;

  static constexpr Index FromStart(int value) { return Index{value, false}; }
  static constexpr Index FromEnd(int value) { return Index{value, true}; }
  // The position in a collection of `count` elements.
  constexpr int Offset(int count) const { return fromEnd ? count - value : value; }
};

class CollectionExtensions {
 public:
  // Removes the element at the resolved position; a position outside the
  // list fails with std::out_of_range.
  template <class List>
  static void RemoveAt(List& list, Index index) {
    const int position = index.Offset(static_cast<int>(list.size()));
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
      throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    list.erase(list.begin() + position);
  }

  // The element at a position drawn uniformly in [0, size); an empty list
  // fails with std::out_of_range.
  template <class List>
  static auto Choice(const List& list) {
    const int index = platform::Random::Global().IntRange(0, static_cast<int>(list.size()));
    return list.at(static_cast<std::size_t>(index));
  }

  // action on every item, in the collection's order, then removes them all.
  template <class Collection, class Action>
  static void Clear(Collection& collection, Action&& action) {
    EnumerableExtension::ForEach(collection, std::forward<Action>(action));
    collection.clear();
  }

  // A stack of the items pushed in order (the last on top); a queue in order.
  template <class Source>
  static std::stack<SeqElementT<Source>> ToStack(Source&& source) {
    std::stack<SeqElementT<Source>> stack;
    Walk(source, [&stack](const auto& item) { stack.push(item); });
    return stack;
  }
  template <class Source>
  static std::queue<SeqElementT<Source>> ToQueue(Source&& source) {
    std::queue<SeqElementT<Source>> queue;
    Walk(source, [&queue](const auto& item) { queue.push(item); });
    return queue;
  }

  // The top (head) item without removing it, or T's default (the factory's
  // result) when empty. The factory runs only for an empty container.
  template <class T, class C>
  static T PeekOrDefault(const std::stack<T, C>& stack) {
    return stack.empty() ? T{} : stack.top();
  }
  template <class T, class C, class Factory>
  static T PeekOrDefault(const std::stack<T, C>& stack, Factory&& valueFactory) {
    return stack.empty() ? T(valueFactory()) : stack.top();
  }
  template <class T, class C>
  static T PeekOrDefault(const std::queue<T, C>& queue) {
    return queue.empty() ? T{} : queue.front();
  }
  template <class T, class C, class Factory>
  static T PeekOrDefault(const std::queue<T, C>& queue, Factory&& valueFactory) {
    return queue.empty() ? T(valueFactory()) : queue.front();
  }

  // Removes and returns the top item, or T's default (the factory's result).
  template <class T, class C>
  static T PopOrDefault(std::stack<T, C>& stack) {
    if (stack.empty()) return T{};
    T top = std::move(stack.top());
    stack.pop();
    return top;
  }
  template <class T, class C, class Factory>
  static T PopOrDefault(std::stack<T, C>& stack, Factory&& valueFactory) {
    if (stack.empty()) return valueFactory();
    T top = std::move(stack.top());
    stack.pop();
    return top;
  }

  // Removes and returns the head; the default value of T (queue untouched)
  // when the queue is empty.
  template <class T, class C>
  static T DequeueOrDefault(std::queue<T, C>& queue) {
    if (queue.empty()) return T{};
    T head = std::move(queue.front());
    queue.pop();
    return head;
  }
  // The same; on an empty queue valueFactory() is called once and returned.
  template <class T, class C, class Factory>
  static T DequeueOrDefault(std::queue<T, C>& queue, Factory&& valueFactory) {
    if (queue.empty()) return std::forward<Factory>(valueFactory)();
    T head = std::move(queue.front());
    queue.pop();
    return head;
  }

  // A read-only view of the array itself: later writes to it show through.
  template <class T>
  static ReadOnlyCollection<T> AsReadOnly(const std::vector<T>& array) {
    return ReadOnlyCollection<T>::Over(array);
  }

  // The rows as a rectangular array; rows of different lengths, or no rows,
  // fail with "The given jagged array is not rectangular".
  template <class T>
  static Array2D<T> To2DArray(const std::vector<std::vector<T>>& source) {
    if (source.empty()) throw InvalidOperationError("The given jagged array is not rectangular");
    const std::size_t columns = source.front().size();
    for (const auto& row : source) {
      if (row.size() != columns) throw InvalidOperationError("The given jagged array is not rectangular");
    }
    Array2D<T> result(static_cast<int>(source.size()), static_cast<int>(columns));
    for (std::size_t i = 0; i < source.size(); ++i) {
      for (std::size_t j = 0; j < columns; ++j) result(static_cast<int>(i), static_cast<int>(j)) = source[i][j];
    }
    return result;
  }

  // One new row per first index, each as long as the second dimension.
  template <class T>
  static std::vector<std::vector<T>> ToJaggedArray(const Array2D<T>& source) {
    std::vector<std::vector<T>> rows(static_cast<std::size_t>(source.GetLength(0)));
    for (int i = 0; i < source.GetLength(0); ++i) {
      for (int j = 0; j < source.GetLength(1); ++j) rows[static_cast<std::size_t>(i)].push_back(source(i, j));
    }
    return rows;
  }
};

class StackExtensions {
 public:
  // Pushes the items in order: the last ends on top.
  template <class T, class C, class Items>
  static void PushRange(std::stack<T, C>& stack, const Items& items) {
    Walk(items, [&stack](const auto& item) { stack.push(item); });
  }
};

class QueueExtensions {
 public:
  // Dequeues exactly `count` items into a new list, in dequeue order (none
  // for a count of 0 or less). A count above the queue's size fails with
  // InvalidOperationError "Queue empty." before anything is taken, so the
  // queue keeps its items.
  template <class T, class C>
  static std::vector<T> DequeueIntoList(std::queue<T, C>& queue, int count) {
    std::vector<T> taken;
    if (count <= 0) return taken;
    if (static_cast<std::size_t>(count) > queue.size()) throw InvalidOperationError("Queue empty.");
    for (int i = 0; i < count; ++i) {
      taken.push_back(std::move(queue.front()));
      queue.pop();
    }
    return taken;
  }

  // Enqueues the items in order.
  template <class T, class C, class Items>
  static void AddRange(std::queue<T, C>& queue, const Items& items) {
    Walk(items, [&queue](const auto& item) { queue.push(item); });
  }
};

}  // namespace corbelin

#pragma once
// Queue helpers that fall back instead of failing on an empty queue.

#include <queue>
#include <utility>

namespace corbelin {

class CollectionExtensions {
 public:
  // Removes and returns the head; the default value of T (queue untouched)
  // when the queue is empty.
  template <class T, class Container>
  static T DequeueOrDefault(std::queue<T, Container>& queue) {
    if (queue.empty()) return T{};
    T head = std::move(queue.front());
    queue.pop();
    return head;
  }

  // The same; on an empty queue valueFactory() is called once and returned.
  template <class T, class Container, class Factory>
  static T DequeueOrDefault(std::queue<T, Container>& queue, Factory&& valueFactory) {
    if (queue.empty()) return std::forward<Factory>(valueFactory)();
    T head = std::move(queue.front());
    queue.pop();
    return head;
  }
};

}  // namespace corbelin

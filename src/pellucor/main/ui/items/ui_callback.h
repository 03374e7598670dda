#pragma once
// A callback handed to a widget that the caller may take back later: the
// widget knows each callback by its handle, so the same handle removes it.

#include <functional>
#include <memory>
#include <utility>

namespace pellucor {

using UICallback = std::shared_ptr<const std::function<void()>>;

inline UICallback MakeUICallback(std::function<void()> callback) {
  return std::make_shared<const std::function<void()>>(std::move(callback));
}

// Runs each callback of `callbacks` (a copy: a callback may change the list).
template <class List>
void InvokeAll(const List& callbacks) {
  const List snapshot = callbacks;
  for (const UICallback& callback : snapshot) {
    if (callback && *callback) (*callback)();
  }
}

}  // namespace pellucor

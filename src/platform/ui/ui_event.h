#pragma once
// A list of listeners without arguments, as a widget's event (a button's
// click). Listeners are added and removed by id, or held by an RAII
// Subscription. Invoke calls a snapshot of the listeners taken when it
// starts: a listener added during a call waits for the next one; a listener
// removed during a call is not called if it has not run yet. A copy (of a
// widget being instantiated) starts without listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/subscription.h"

namespace platform {

class UIEvent {
 public:
  using ListenerId = std::uint64_t;

  UIEvent() = default;
  UIEvent(const UIEvent&) : UIEvent() {}
  UIEvent& operator=(const UIEvent&) = delete;

  // Adds a listener, called after those added before it. Returns its id
  // (never 0).
  ListenerId AddListener(std::function<void()> listener) {
    auto entry = std::make_shared<Entry>(Entry{++state_->nextId, std::move(listener), true});
    state_->entries.push_back(entry);
    return entry->id;
  }
  // Removes one listener; unknown ids are ignored. Returns true if it was there.
  bool RemoveListener(ListenerId id) {
    auto& entries = state_->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->alive = false;
        entries.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& entry : state_->entries) entry->alive = false;
    state_->entries.clear();
  }
  int ListenerCount() const { return static_cast<int>(state_->entries.size()); }

  // Adds a listener that the returned subscription removes. The subscription
  // may outlive the event.
  [[nodiscard]] Subscription Subscribe(std::function<void()> listener) {
    const ListenerId id = AddListener(std::move(listener));
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) {
        auto& entries = state->entries;
        std::erase_if(entries, [&](const std::shared_ptr<Entry>& e) {
          if (e->id != id) return false;
          e->alive = false;
          return true;
        });
      }
    });
  }

  // Calls the listeners; an exception stops the call and reaches the caller.
  void Invoke() {
    auto keep = state_;  // a listener may destroy the widget that owns this event
    const auto snapshot = keep->entries;
    for (const auto& entry : snapshot) {
      if (entry->alive && entry->listener) entry->listener();
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::function<void()> listener;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    ListenerId nextId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform

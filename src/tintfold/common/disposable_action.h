#pragma once
// A disposable that runs an action once: the first Dispose runs it and
// forgets it, later ones do nothing. Destroying it does not run the action.

#include <functional>
#include <utility>

#include "platform/di/lifecycle.h"

namespace tintfold {

class DisposableAction : public platform::IDisposable {
 public:
  DisposableAction() = default;
  explicit DisposableAction(std::function<void()> action) : Action(std::move(action)) {}

  void Dispose() override {
    if (!Action) return;
    // Cleared before the call, so an action that disposes again ends there.
    std::function<void()> action = std::move(Action);
    Action = nullptr;
    action();
  }

  std::function<void()> Action;
};

}  // namespace tintfold

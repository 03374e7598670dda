#pragma once
// A bar counting the steps of a short sequence (the questions of a popup).
// Init starts it at step 1 and reports index 0; each AddCurrentProgress
// moves it on and reports the new zero-based index, until the step after
// the last, which raises CompletedEvent only. The owner sets both events,
// advances one step per answer and calls Dispose when it closes. A later
// Init starts again.

#include <functional>

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class ProgressUIItem : public platform::Behaviour {
 public:
  std::function<void()> CompletedEvent;
  std::function<void(int)> ChangeCheckPointValueEvent;

  // Step 1, whatever `checkPoint` says.
  virtual platform::Task<> Init(int totalCheckPoint, int checkPoint);
  // Moves on by `addValue` steps and shows the new step.
  virtual void AddCurrentProgress(int addValue);
  // Remembers `checkPoint`; the bars show it.
  virtual void SetProgress(int checkPoint) { currentCheckPoint = checkPoint; }
  virtual void Dispose() {}
  virtual void OnChangeCheckPointValueEvent(int index) {
    if (ChangeCheckPointValueEvent) ChangeCheckPointValueEvent(index);
  }
  virtual void OnCompletedEvent() {
    if (CompletedEvent) CompletedEvent();
  }

  // One-based current step.
  int currentCheckPoint = 0;

 protected:
  ProgressUIItem() = default;
  ProgressUIItem(const ProgressUIItem& other) : Behaviour(other) {}
};

}  // namespace pellucor

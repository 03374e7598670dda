#pragma once
// Types a dialog line into the bubble's text, letter by letter on scaled
// game time (a skip at double speed types twice as fast), then holds it.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"
#include "platform/ui/text.h"

namespace pellucor {

class DialogAnimator : public platform::Cloneable<DialogAnimator> {
 public:
  DialogAnimator() = default;
  DialogAnimator(const DialogAnimator& other) : Cloneable(other) {}

  // The first letter shows at once, the whole line after (length - 1) x
  // pausePerLetter; completes disableTime seconds after the last letter's
  // pause.
  platform::Task<> ShowDialog(std::string message, float pausePerLetter, float disableTime);
  // Lets go of the handles of the delays (the delays themselves run on).
  void DisposeToken();

  platform::Text* DialogText() const { return dialogText_.Get(); }

 protected:
  void Awake() override;
  void OnDisable() override { DisposeToken(); }

 private:
  platform::ObjectRef<platform::Text> dialogText_;
  platform::CancellationTokenSource delayDisableDialog_;
  std::vector<platform::CancellationTokenSource> delayAppearText_;
};

// The bubble object's own component.
class DialogView : public platform::Cloneable<DialogView> {
 public:
  platform::ObjectRef<pellucor::DialogAnimator> dialogAnimator;
  pellucor::DialogAnimator* DialogAnimator() const { return dialogAnimator.Get(); }

 protected:
  void Awake() override;
};

}  // namespace pellucor

#pragma once
// The views of overlay UI: views that live above every screen, outside the
// screen manager's stack, under the app-wide overlay canvas, and are driven
// by their own presenters. A transition view adds its two waits.

#include <string>

#include "platform/scene/transform.h"
#include "platform/tasks/task.h"

namespace pellucor {

class IOverlayUIView {
 public:
  virtual ~IOverlayUIView() = default;
  virtual std::string ViewName() const = 0;
  // Moves the view under `parent`, at the parent's origin.
  virtual void SetViewParent(platform::Transform* parent) = 0;
  virtual platform::Task<> Show() = 0;
  virtual platform::Task<> Hide() = 0;
};

class ITransitionView : public virtual IOverlayUIView {
 public:
  // The hold after the view has shown, and the wait before it hides.
  virtual platform::Task<> WaitToShowCompleted() = 0;
  virtual platform::Task<> WaitToHide() = 0;
};

}  // namespace pellucor

#pragma once
// The contract of screen and popup views: created invisible, opened with an
// intro and closed with an outro, hidden and shown at once, and three events.

#include "corbelin/screenflow/mvp/ui_view.h"
#include "platform/tasks/task.h"
#include "platform/ui/ui_event.h"

namespace platform {
class RectTransform;
}

namespace corbelin {

class IScreenView : public IUIView {
 public:
  // The rect transform of the view's root object.
  virtual platform::RectTransform* RectTransform() const = 0;
  // True once the view's creation step has run.
  virtual bool IsReadyToUse() const = 0;
  // Shows the view and plays its intro; ViewDidOpen is raised at the end.
  virtual platform::Task<> Open() = 0;
  // Plays the outro and hides the view; ViewDidClose is raised at the end.
  virtual platform::Task<> Close() = 0;
  // Hide and show at once: no animation, no event.
  virtual void Hide() = 0;
  virtual void Show() = 0;
  // Destroys the view's object (ViewDidDestroy follows).
  virtual void DestroySelf() = 0;
  virtual platform::UIEvent& ViewDidClose() = 0;
  virtual platform::UIEvent& ViewDidOpen() = 0;
  virtual platform::UIEvent& ViewDidDestroy() = 0;
};

}  // namespace corbelin

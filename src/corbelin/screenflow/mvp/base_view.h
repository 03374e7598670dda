#pragma once
// The base of every screen and popup view: a UI component whose object always
// has a canvas group (added when missing) that makes the whole view visible
// (alpha 1, takes touches) or not (alpha 0, touches pass through). A view is
// created invisible and knows nothing of its presenter.
//
// Subclasses derive through platform::Cloneable<Derived, BaseView>, override
// Open and Close to wrap extra animation around the base behaviour, and use
// the three hooks to run code at creation, start and destruction.

#include "corbelin/screenflow/mvp/screen_view.h"
#include "corbelin/screenflow/mvp/ui_screen_transition.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace corbelin {

class BaseView : public platform::Cloneable<BaseView>, public IScreenView {
 public:
  BaseView() = default;
  // A copy keeps the references set on the template (re-aimed when it wakes)
  // and starts without listeners and not ready.
  BaseView(const BaseView& other);

  platform::RectTransform* RectTransform() const override { return rectTransform_.Get(); }
  bool IsReadyToUse() const override { return isReadyToUse_; }
  // Visible at once, then the intro; logs "open screen view <name>" and
  // raises ViewDidOpen once the intro has finished. Without a transition
  // nothing plays and the open completes at once.
  platform::Task<> Open() override;
  // The outro; then logs "Close screen view <name>", hides the view and
  // raises ViewDidClose.
  platform::Task<> Close() override;
  void Hide() override { UpdateAlpha(0); }
  void Show() override { UpdateAlpha(1); }
  void DestroySelf() override;
  platform::UIEvent& ViewDidClose() override { return viewDidClose_; }
  platform::UIEvent& ViewDidOpen() override { return viewDidOpen_; }
  platform::UIEvent& ViewDidDestroy() override { return viewDidDestroy_; }

  // The group that shows or hides the whole view (the object's own when not
  // set before the view wakes).
  virtual platform::CanvasGroup* ViewRoot() const { return viewRoot_.Get(); }
  virtual void SetViewRoot(platform::CanvasGroup* viewRoot) { viewRoot_ = viewRoot; }
  UIScreenTransition* ScreenTransition() const { return screenTransition_.Get(); }
  // Set before the view wakes; else the object's own transition is taken.
  void SetScreenTransition(UIScreenTransition* transition) { screenTransition_ = transition; }

 protected:
  virtual void AwakeEngineEvent() {}
  virtual void StartEngineEvent() {}
  virtual void OnDestroyEngineEvent() {}

  void Awake() override;
  void Start() override { StartEngineEvent(); }
  void OnDestroy() override;

  // Sets the alpha; touches reach the view only at alpha 1 or more.
  void UpdateAlpha(float value);

 private:
  platform::ObjectRef<platform::CanvasGroup> viewRoot_;
  platform::ObjectRef<UIScreenTransition> screenTransition_;
  platform::UIEvent viewDidClose_;
  platform::UIEvent viewDidOpen_;
  platform::UIEvent viewDidDestroy_;
  platform::ObjectRef<platform::RectTransform> rectTransform_;
  bool isReadyToUse_ = false;
};

}  // namespace corbelin

/*
 * Keeps a view's visibility in one canvas group and runs its life from waking to destruction.
 * Waking settles the group and the transition, then hides the view; opening and closing await the
 * transition's animation before they log and raise their event. Hiding and showing skip both and
 * only change the alpha.
 */
#include "corbelin/screenflow/mvp/base_view.h"

#include <string>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/core/log_console.h"

namespace corbelin {

BaseView::BaseView(const BaseView& other)
    : Cloneable(other), viewRoot_(other.viewRoot_), screenTransition_(other.screenTransition_) {}

void BaseView::Awake() {
  platform::GameObject& object = GetGameObject();
  viewRoot_ = ReaimAtCopy(viewRoot_, object);
  if (!viewRoot_) {
    platform::CanvasGroup* own = object.GetComponent<platform::CanvasGroup>();
    viewRoot_ = own ? own : &object.AddComponent<platform::CanvasGroup>();
  }
  screenTransition_ = ReaimAtCopy(screenTransition_, object);
  if (!screenTransition_) {
    screenTransition_ = object.GetComponent<UIScreenTransition>();
    if (!screenTransition_) {
      platform::LogConsole::Instance().Error("Can not find UIScreenTransition component in " + object.Name() +
                                             " screen");
    }
  }
  rectTransform_ = dynamic_cast<platform::RectTransform*>(&object.GetTransform());
  // Has to follow the choice of viewRoot_: without a group UpdateAlpha does nothing and the view
  // would wake visible.
  UpdateAlpha(0);
  AwakeEngineEvent();
  isReadyToUse_ = true;
}

void BaseView::OnDestroy() {
  OnDestroyEngineEvent();
  viewDidDestroy_.Invoke();
}

platform::Task<> BaseView::Open() {
  // The view may be destroyed during the await, so self is tested before any member is touched
  // again.
  const platform::ObjectRef<BaseView> self(this);
  UpdateAlpha(1);
  if (UIScreenTransition* transition = screenTransition_.Get()) {
    co_await transition->PlayIntroAnim();
  }
  if (!self) co_return;
  platform::LogConsole::Instance().Info("open screen view " + GetGameObject().Name());
  viewDidOpen_.Invoke();
}

platform::Task<> BaseView::Close() {
  const platform::ObjectRef<BaseView> self(this);
  if (UIScreenTransition* transition = screenTransition_.Get()) {
    co_await transition->PlayOutroAnim();
  }
  if (!self) co_return;
  platform::LogConsole::Instance().Info("Close screen view " + GetGameObject().Name());
  // Hidden only after the outro, which would otherwise play at alpha 0.
  UpdateAlpha(0);
  viewDidClose_.Invoke();
}

void BaseView::DestroySelf() { platform::Destroy(GetGameObject()); }

void BaseView::UpdateAlpha(float value) {
  platform::CanvasGroup* group = viewRoot_.Get();
  if (!group) return;
  group->SetAlpha(value);
  // At 0.5 the view is drawn but touches still pass through it.
  group->SetBlocksRaycasts(value >= 1.0F);
}

}  // namespace corbelin

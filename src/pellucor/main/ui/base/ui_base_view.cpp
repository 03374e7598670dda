/*
 * Ties the delayed-appear parts to the view's life: gathered on waking, shown after the base open,
 * hidden after the base close.
 */
#include "pellucor/main/ui/base/ui_base_view.h"

namespace pellucor {

void UIBaseView::AwakeEngineEvent() {
  BaseView::AwakeEngineEvent();
  // The copy constructor brought along the template's list, which must not be mixed with this
  // copy's parts.
  uiDelayAppears.clear();
  for (UIDelayAppear* part : GetGameObject().GetComponentsInChildren<UIDelayAppear>(false)) {
    uiDelayAppears.emplace_back(part);
  }
}

platform::Task<> UIBaseView::Open() {
  const platform::ObjectRef<UIBaseView> self(this);
  co_await BaseView::Open();
  // The view may be destroyed during the base open, so its members are read only after this check.
  if (!self) co_return;
  // Looping over a local copy stays valid even if a Show call changes the list.
  const std::vector<platform::ObjectRef<UIDelayAppear>> parts = uiDelayAppears;
  for (const auto& part : parts) {
    if (UIDelayAppear* shown = part.Get()) shown->Show();
  }
}

platform::Task<> UIBaseView::Close() {
  const platform::ObjectRef<UIBaseView> self(this);
  co_await BaseView::Close();
  if (!self) co_return;
  const std::vector<platform::ObjectRef<UIDelayAppear>> parts = uiDelayAppears;
  for (const auto& part : parts) {
    if (UIDelayAppear* hidden = part.Get()) hidden->Hide();
  }
}

void UIBaseView::BlockRaycast(bool isBlock) {
  if (platform::CanvasGroup* root = ViewRoot()) root->SetBlocksRaycasts(isBlock);
}

}  // namespace pellucor

/*
 * Shows a recipe step's state by switching between two objects, lit and unlit, after pointing both
 * references at the copy's own children.
 */
#include "pellucor/main/ui/screens/diy/step_progress_item.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void StepProgressItemView::Awake() {
  const platform::GameObject& self = GetGameObject();
  enableObj = corbelin::ReaimObjectFromSource(enableObj, copiedFrom_.Get(), self);
  disableObj = corbelin::ReaimObjectFromSource(disableObj, copiedFrom_.Get(), self);
  // From here on SourceForCopies names this object, so a copy of this copy re-aims from here and
  // not from the first template.
  reaimed_ = true;
}

void StepProgressItemView::SetActiveProgress(bool isActive) {
  if (platform::GameObject* lit = enableObj.Get()) lit->SetActive(isActive);
  if (platform::GameObject* unlit = disableObj.Get()) unlit->SetActive(!isActive);
}

bool StepProgressItemView::IsLit() const {
  const platform::GameObject* lit = enableObj.Get();
  return lit && lit->ActiveSelf();
}

void StepProgressItemPresenter::BindData(const StepProgressItemModel& model) {
  StepProgressItemView* view = View();
  if (!view) return;
  view->SetActiveProgress(model.StepProgressType != StepProgressType::UnCompleted);
}

}  // namespace pellucor

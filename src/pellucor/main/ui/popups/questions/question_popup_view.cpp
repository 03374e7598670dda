/*
 * Points a copied popup view at its own children when it wakes, and switches touch for the popup
 * as a whole.
 */
#include "pellucor/main/ui/popups/questions/question_popup_view.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {

void QuestionPopupView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  textProgressUIItemView = corbelin::ReaimAtCopy(textProgressUIItemView, self);
  title = corbelin::ReaimAtCopy(title, self);
  questionListAdapter = corbelin::ReaimAtCopy(questionListAdapter, self);
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
}

// Works through the CanvasGroup on this same object; without one the call changes nothing.
void QuestionPopupView::SetBlockRaycast(bool flag) {
  if (platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>()) group->SetBlocksRaycasts(flag);
}

}  // namespace pellucor

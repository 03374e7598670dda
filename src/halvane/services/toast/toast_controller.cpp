/*
 * Shows one reusable toast object at a chosen anchor, lets it rise and hides it at the end.
 * Because that object is shared by all messages, each ShowToast call first clears what the
 * previous one left behind.
 */
#include "halvane/services/toast/toast_controller.h"

#include <glm/vec3.hpp>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/tweens/tween_shortcuts.h"

namespace halvane {

void ToastController::Awake() {
  const platform::GameObject& self = GetGameObject();
  bottomObj = corbelin::ReaimObjectAtCopy(bottomObj, self);
  topObj = corbelin::ReaimObjectAtCopy(topObj, self);
  centerObj = corbelin::ReaimObjectAtCopy(centerObj, self);
  toastObj = corbelin::ReaimObjectAtCopy(toastObj, self);
  txtToast = corbelin::ReaimAtCopy(txtToast, self);
}

platform::GameObject* ToastController::GetParentObj(ToastPosition position) const {
  switch (position) {
    case ToastPosition::Top:
      return topObj.Get();
    case ToastPosition::Center:
      return centerObj.Get();
    // Any other value falls back to the bottom anchor.
    default:
      return bottomObj.Get();
  }
}

void ToastController::ShowToast(const std::string& message, float offsetX, float offsetY, ToastPosition position) {
  try {
    platform::GameObject* toast = toastObj.Get();
    if (!toast) return;
    toast->SetActive(false);
    platform::Transform& transform = toast->GetTransform();
    // A rise still running from the previous message would go on moving the toast and then hide
    // the new text too early.
    platform::KillTweens(transform);
    // Without an anchor the toast stays under its present parent.
    if (platform::GameObject* anchor = GetParentObj(position)) transform.SetParent(&anchor->GetTransform(), false);
    // Also undoes the height gained in the last rise.
    transform.SetLocalPosition(glm::vec3(offsetX, offsetY, 0.0F));
    if (platform::Text* label = txtToast.Get()) label->SetText(message);
    toast->SetActive(true);
    const platform::ObjectRef<platform::GameObject> shown = toast;
    platform::TweenLocalMoveY(transform, kRiseHeight, kRiseSeconds).SetUpdate(true).OnComplete([shown] {
      if (platform::GameObject* object = shown.Get()) object->SetActive(false);
    });
  } catch (...) {
    // As promised: a toast that cannot show is dropped.
  }
}

}  // namespace halvane

/*
 * Shows one of a mark's two objects and hides the other, after re-aiming both from the source to
 * the copy on waking.
 */
#include "pellucor/main/ui/progress/check_point_item.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

CheckPointItem::CheckPointItem(const CheckPointItem& other)
    : Cloneable(other), activeObj(other.activeObj), deActiveObj(other.deActiveObj), copiedFrom_(&other.GetGameObject()) {}

void CheckPointItem::Awake() {
  activeObj = corbelin::ReaimObjectFromSource(activeObj, copiedFrom_.Get(), GetGameObject());
  deActiveObj = corbelin::ReaimObjectFromSource(deActiveObj, copiedFrom_.Get(), GetGameObject());
}

void CheckPointItem::SetActiveCheckPoint(bool isActive) {
  // Recorded even when neither object is set, so IsLit still answers with the last state asked
  // for.
  lit_ = isActive;
  if (platform::GameObject* lit = activeObj.Get()) lit->SetActive(isActive);
  if (platform::GameObject* unlit = deActiveObj.Get()) unlit->SetActive(!isActive);
}

}  // namespace pellucor

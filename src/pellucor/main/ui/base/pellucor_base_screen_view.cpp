/*
 * Points the two header references at the woken copy's own objects, since a copied view starts
 * with the template's.
 */
#include "pellucor/main/ui/base/pellucor_base_screen_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void PellucorBaseScreenView::AwakeEngineEvent() {
  UIBaseView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  settingButton = corbelin::ReaimAtCopy(settingButton, self);
  currencyView = corbelin::ReaimAtCopy(currencyView, self);
}

}  // namespace pellucor

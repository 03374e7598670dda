/*
 * Points the page's references at its own copy of the widgets when it wakes, so a clone does not
 * drive its template's.
 */
#include "tintfold/ui/page/mirravel_page_screen_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace tintfold {

void MirravelPageScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  txtLevel = corbelin::ReaimAtCopy(txtLevel, self);
  txtDescriptionLevel = corbelin::ReaimAtCopy(txtDescriptionLevel, self);
  imgDescriptionLevel = corbelin::ReaimAtCopy(imgDescriptionLevel, self);
  requirementLayoutGroup = corbelin::ReaimAtCopy(requirementLayoutGroup, self);
  // The list holds addresses, since a braced list of the references themselves would copy them and
  // the results would be lost.
  for (platform::ObjectRef<platform::Button>* button :
       {&btnTapToStart, &btnSetting, &btnShop, &btnGallery, &btnReplay, &btnBack, &btnComplete, &btnCreative}) {
    *button = corbelin::ReaimAtCopy(*button, self);
  }
  btnColor1 = corbelin::ReaimAtCopy(btnColor1, self);
  btnColor2 = corbelin::ReaimAtCopy(btnColor2, self);
  btnColor3 = corbelin::ReaimAtCopy(btnColor3, self);
  // These are whole game objects, not components, hence the separate helper.
  for (auto& object : creativeUIs) object = corbelin::ReaimObjectAtCopy(object, self);
}

}  // namespace tintfold

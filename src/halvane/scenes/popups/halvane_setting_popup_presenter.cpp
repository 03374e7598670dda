/*
 * Re-aims the settings view's five button references at the woken copy's own objects, so that the
 * presenter wires and redraws the copy and not the template.
 */
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace halvane {

void HalvaneSettingPopupView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  SoundButton = corbelin::ReaimAtCopy(SoundButton, self);
  MusicButton = corbelin::ReaimAtCopy(MusicButton, self);
  VibrationButton = corbelin::ReaimAtCopy(VibrationButton, self);
  ReplayButton = corbelin::ReaimAtCopy(ReplayButton, self);
  HomeButton = corbelin::ReaimAtCopy(HomeButton, self);
}

}  // namespace halvane

/*
 * Points three views at their own widgets on waking: each AwakeEngineEvent passes its references,
 * with the view's own game object, through ReaimAtCopy, so a view cloned from a template does not
 * drive the template's controls.
 */
#include "corbelin/screenflow/mvp/view_references.h"
#include "tintfold/ui/level_complete/level_complete_screen.h"

namespace tintfold {

void LevelCompleteScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  btnNextLevel = corbelin::ReaimAtCopy(btnNextLevel, self);
  btnReplayLevel = corbelin::ReaimAtCopy(btnReplayLevel, self);
  sldProgress = corbelin::ReaimAtCopy(sldProgress, self);
  vfxFireworks = corbelin::ReaimAtCopy(vfxFireworks, self);
}

// Presenters test and use these references directly, so a reference field added to the view needs
// its line here as well.
void ProgressScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  progressImage = corbelin::ReaimAtCopy(progressImage, self);
  baseImage = corbelin::ReaimAtCopy(baseImage, self);
  btnEarn = corbelin::ReaimAtCopy(btnEarn, self);
  btnClose = corbelin::ReaimAtCopy(btnClose, self);
}

void SettingsPopupView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  btnClose = corbelin::ReaimAtCopy(btnClose, self);
  tglMusic = corbelin::ReaimAtCopy(tglMusic, self);
  tglSound = corbelin::ReaimAtCopy(tglSound, self);
  tglHaptic = corbelin::ReaimAtCopy(tglHaptic, self);
}

}  // namespace tintfold

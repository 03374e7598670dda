/*
 * Re-aims the life-stat references from the template to the copy's own objects; a new reference
 * field needs its line here as well.
 */
#include "pellucor/main/ui/base/tovrelle_stat_screen_view.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace pellucor {

void TovrelleStatScreenView::AwakeEngineEvent() {
  // The base call handles the settings button, the coin counter and the delayed-appear parts.
  PellucorBaseScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  spawnVfxTransform = corbelin::ReaimAtCopy(spawnVfxTransform, self);
  hellLifePointItem = corbelin::ReaimAtCopy(hellLifePointItem, self);
  heavenLifePointItem = corbelin::ReaimAtCopy(heavenLifePointItem, self);
  ageText = corbelin::ReaimAtCopy(ageText, self);
  catPortraitImage = corbelin::ReaimAtCopy(catPortraitImage, self);
}

}  // namespace pellucor

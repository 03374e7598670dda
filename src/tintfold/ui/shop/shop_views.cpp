/*
 * Points the references of a cell and of the shop screen at objects of their own copy when they
 * wake.
 */
#include "tintfold/ui/shop/shop_views.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "tintfold/ui/components/grid_content.h"
#include "tintfold/ui/shop/shop_adapter.h"

namespace tintfold {

// Copying a cell copies its references unchanged, so each one is aimed again here. A reference
// added to the view needs its own line, or BindData would write to the object it was copied from.
void ShopItemView::Awake() {
  const platform::GameObject& self = GetGameObject();
  frame = corbelin::ReaimAtCopy(frame, self);
  frameProgress = corbelin::ReaimAtCopy(frameProgress, self);
  maskDisabled = corbelin::ReaimAtCopy(maskDisabled, self);
  textDisabled = corbelin::ReaimAtCopy(textDisabled, self);
  imageItem = corbelin::ReaimAtCopy(imageItem, self);
  textInfo = corbelin::ReaimAtCopy(textInfo, self);
  imageCoin = corbelin::ReaimObjectAtCopy(imageCoin, self);
  imageAds = corbelin::ReaimObjectAtCopy(imageAds, self);
  infoGroup = corbelin::ReaimObjectAtCopy(infoGroup, self);
  button = corbelin::ReaimAtCopy(button, self);
}

void ShopScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  shopAdapter = corbelin::ReaimAtCopy(shopAdapter, self);
  // Comes after the line above, so the content is attached to this screen's own grid.
  if (ShopAdapter* grid = shopAdapter.Get()) AttachGridContent(*grid);
  btnBack = corbelin::ReaimAtCopy(btnBack, self);
  currencyView = corbelin::ReaimAtCopy(currencyView, self);
}

}  // namespace tintfold

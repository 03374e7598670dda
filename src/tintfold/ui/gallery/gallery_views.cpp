/*
 * Points each gallery view's references at its own copy when it wakes, before presenters use them.
 * Component references go through ReaimAtCopy and game object references through
 * ReaimObjectAtCopy.
 */
#include "tintfold/ui/gallery/gallery_views.h"

#include "corbelin/screenflow/mvp/view_references.h"
#include "tintfold/ui/components/grid_content.h"
#include "tintfold/ui/gallery/gallery_adapter.h"

namespace tintfold {

void GalleryItemView::Awake() {
  const platform::GameObject& self = GetGameObject();
  frame = corbelin::ReaimAtCopy(frame, self);
  imageHolder = corbelin::ReaimObjectAtCopy(imageHolder, self);
  icoDone = corbelin::ReaimObjectAtCopy(icoDone, self);
  icoLock = corbelin::ReaimObjectAtCopy(icoLock, self);
  icoAds = corbelin::ReaimObjectAtCopy(icoAds, self);
  btn = corbelin::ReaimAtCopy(btn, self);
}

void GallerySelectScreenView::AwakeEngineEvent() {
  const platform::GameObject& self = GetGameObject();
  galleryAdapter = corbelin::ReaimAtCopy(galleryAdapter, self);
  // Must follow the re-aim above, or the content would be attached to the grid of the template
  // instead of this copy's.
  if (GalleryAdapter* grid = galleryAdapter.Get()) AttachGridContent(*grid);
  btnBack = corbelin::ReaimAtCopy(btnBack, self);
}

void GalleryScreenView::AwakeEngineEvent() { btnBack = corbelin::ReaimAtCopy(btnBack, GetGameObject()); }

void GalleryCompleteScreenView::AwakeEngineEvent() {
  btnNextLevel = corbelin::ReaimAtCopy(btnNextLevel, GetGameObject());
}

}  // namespace tintfold

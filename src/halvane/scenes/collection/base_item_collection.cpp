/*
 * Copies a collection cell's view in two steps: the copy constructor takes over the template's
 * references and notes its game object, and Awake exchanges them for the copy's own. Until Awake
 * has run, the references of a copy still aim at the template.
 */
#include "halvane/scenes/collection/base_item_collection.h"

#include "corbelin/screenflow/mvp/view_references.h"

namespace halvane {

BaseItemCollectionView::BaseItemCollectionView(const BaseItemCollectionView& other)
    : corbelin::TViewMono(other),
      UnlockedObj(other.UnlockedObj),
      LockedObj(other.LockedObj),
      OwnedObj(other.OwnedObj),
      ChoosedObj(other.ChoosedObj),
      ItemImage(other.ItemImage),
      PriceText(other.PriceText),
      SelectButton(other.SelectButton),
      BuyItemButton(other.BuyItemButton),
      copiedFrom_(&other.GetGameObject()) {}

void BaseItemCollectionView::Awake() {
  const platform::GameObject* source = copiedFrom_.Get();
  const platform::GameObject& self = GetGameObject();
  // The list holds pointers to the members, so the assignment changes the view itself and not a
  // temporary copy.
  for (auto* marker : {&UnlockedObj, &LockedObj, &OwnedObj, &ChoosedObj})
    *marker = corbelin::ReaimObjectFromSource(*marker, source, self);
  ItemImage = corbelin::ReaimFromSource(ItemImage, source, self);
  PriceText = corbelin::ReaimFromSource(PriceText, source, self);
  SelectButton = corbelin::ReaimFromSource(SelectButton, source, self);
  BuyItemButton = corbelin::ReaimFromSource(BuyItemButton, source, self);
}

}  // namespace halvane

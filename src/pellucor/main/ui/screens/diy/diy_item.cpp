/*
 * Wakes and fills the items of the ingredient list. On waking, a copied view or adapter swaps
 * references into its source for the matching parts of its own tree. Binding a model sets the
 * order mark, ad badge and tap action at once, and the picture when its sprite has loaded.
 */
#include "pellucor/main/ui/screens/diy/diy_item.h"

#include <string>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/models/elements/unlock_type.h"
#include "platform/assets/sprite.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace pellucor {

void DIYItemView::Awake() {
  const platform::GameObject& self = GetGameObject();
  const platform::GameObject* source = copiedFrom_.Get();
  itemImg = corbelin::ReaimFromSource(itemImg, source, self);
  adsIcon = corbelin::ReaimObjectFromSource(adsIcon, source, self);
  rightItem = corbelin::ReaimObjectFromSource(rightItem, source, self);
  button = corbelin::ReaimFromSource(button, source, self);
  // From here on SourceForCopies names this object. Set before the references are re-aimed, it
  // would give copies a source that those references do not point into.
  reaimed_ = true;
  if (platform::Button* tap = button.Get()) {
    // Subscribed once on waking; the handler reads SelectItem at each tap, so a rebound item needs
    // no new subscription and a disposed one does nothing.
    clicked_ = tap->OnClick().Subscribe([this] {
      if (SelectItem) SelectItem();
    });
  }
}

void DIYItemAdapter::Awake() {
  // The scroll view's content and the item template of a copy are the
  // copy's own.
  const platform::GameObject* source = copiedFrom_.Get();
  platform::ScrollRect* scroll = GetComponent<platform::ScrollRect>();
  const platform::ScrollRect* sourceScroll = source ? source->GetComponent<platform::ScrollRect>() : nullptr;
  if (scroll && sourceScroll && sourceScroll->Content()) {
    scroll->SetContent(corbelin::ReaimFromSource(platform::ObjectRef<platform::RectTransform>(sourceScroll->Content()),
                                                 source, GetGameObject())
                           .Get());
  }
  if (const platform::GameObject* item = Parameters().ItemPrefab()) {
    const platform::ObjectRef<platform::GameObject> own = corbelin::ReaimObjectFromSource(
        platform::ObjectRef<platform::GameObject>(const_cast<platform::GameObject*>(item)), source, GetGameObject());
    // Without a match in the copy, the present template is kept.
    if (own.Get()) Parameters().SetItemPrefab(own.Get());
  }
}

void DIYItemPresenter::BindData(const DIYItemModel& model) {
  DIYItemView* view = View();
  if (!view || !model.DIYIngredientItem) return;
  if (platform::GameObject* marker = view->RightItem()) marker->SetActive(model.RightItem);
  ShowItemImg(model.DIYIngredientItem->ImageAddressable).Forget();
  if (platform::GameObject* ads = view->AdsIcon()) {
    ads->SetActive(model.DIYIngredientItem->UnlockType == halvane::UnlockType::Ads);
  }
  // The callback and the row pointer are copied out, so the handler does not depend on the model's
  // lifetime; the row itself must still outlive the binding.
  const std::function<void(const DIYIngredientItemRecord&)> select = model.SelectItem;
  const DIYIngredientItemRecord* row = model.DIYIngredientItem;
  view->SelectItem = [select, row] {
    if (select) select(*row);
  };
}

void DIYItemPresenter::Dispose() {
  if (DIYItemView* view = View()) view->SelectItem = nullptr;
}

platform::Task<> DIYItemPresenter::ShowItemImg(std::string addressable) {
  // The presenter may be destroyed while the sprite loads, and its destructor sets this flag to
  // false. The coroutine therefore holds its own copies of the shared state and uses only those
  // after the await.
  const std::shared_ptr<bool> alive = alive_;
  const std::shared_ptr<RunTimeData> runTime = runTimeData_;
  const platform::ObjectRef<DIYItemView> view(View());
  const platform::Task<RunTimeData::SpritePtr> loading = runTime->GetOrAddSprite(std::move(addressable));
  const RunTimeData::SpritePtr sprite = co_await loading;
  if (!*alive || !view) co_return;
  platform::Image* image = view->ItemImg();
  if (!image) co_return;
  image->SetSprite(sprite);
  if (sprite) {
    // The picture at its own size, in the item's units.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&image->GetTransform())) {
      rect->SetSizeDelta({static_cast<float>(sprite->Rect().width), static_cast<float>(sprite->Rect().height)});
    }
  }
}

}  // namespace pellucor

#include "pellucor/main/ui/screens/diy/diy_item.h"

#include <string>

#include "corbelin/screenflow/mvp/view_references.h"
#include "halvane/models/elements/unlock_type.h"
#include "platform/assets/sprite.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

void DIYItemView::Awake() {
  const platform::GameObject& self = GetGameObject();
  itemImg = corbelin::ReaimAtCopy(itemImg, self);
  adsIcon = corbelin::ReaimObjectAtCopy(adsIcon, self);
  rightItem = corbelin::ReaimObjectAtCopy(rightItem, self);
  button = corbelin::ReaimAtCopy(button, self);
  if (platform::Button* tap = button.Get()) {
    clicked_ = tap->OnClick().Subscribe([this] {
      if (SelectItem) SelectItem();
    });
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
  const std::shared_ptr<bool> alive = alive_;
  const std::shared_ptr<RunTimeData> runTime = runTimeData_;
  const platform::ObjectRef<DIYItemView> view(View());
  const RunTimeData::SpritePtr sprite = co_await runTime->GetOrAddSprite(std::move(addressable));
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

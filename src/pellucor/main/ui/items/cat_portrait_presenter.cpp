/*
 * Loads the chosen skin's portrait and puts it on the view's image. BindData may be called before
 * SetView, since it waits for the view first; the skin is read only after that wait.
 */
#include "pellucor/main/ui/items/cat_portrait_presenter.h"

#include <optional>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "platform/assets/sprite.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

CatPortraitView::CatPortraitView(const CatPortraitView& other)
    : Cloneable(other), avatarImage(other.avatarImage), copiedFrom_(&other.GetGameObject()) {}

void CatPortraitView::Awake() {
  avatarImage = corbelin::ReaimFromSource(avatarImage, copiedFrom_.Get(), GetGameObject());
}

CatPortraitPresenter::CatPortraitPresenter(
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<corbelin::IGameAssets> gameAssets)
    : inventoryDataController_(std::move(inventoryDataController)), gameAssets_(std::move(gameAssets)) {}

platform::Task<> CatPortraitPresenter::BindData() {
  // Keeps the presenter alive across both waits, even if its other owners let go.
  const std::shared_ptr<CatPortraitPresenter> self = shared_from_this();
  if (!self->view_) {
    auto viewSet = [self] { return static_cast<bool>(self->view_); };
    co_await platform::WaitUntil(viewSet);
  }
  const std::optional<std::string> skin =
      self->inventoryDataController_->GetCurrentItemSelected(std::string(ShopCategoryId::CatSkin));
  if (!skin) co_return;
  // A chosen item "tabby" would load "portrait_tabby".
  auto load = self->gameAssets_->LoadAssetAsync<platform::Sprite>(std::string(AvatarPrefix) + *skin, true, "");
  platform::Sprite* loaded = co_await load;
  // Shares ownership of the load operation while pointing at the sprite, so the operation lives as
  // long as an image holds the sprite.
  const std::shared_ptr<const platform::Sprite> sprite(load.Operation(), loaded);
  // The view is looked up again because it may have been destroyed during the load.
  if (CatPortraitView* shown = self->view_.Get()) {
    if (platform::Image* image = shown->avatarImage.Get()) image->SetSprite(sprite);
  }
}

}  // namespace pellucor

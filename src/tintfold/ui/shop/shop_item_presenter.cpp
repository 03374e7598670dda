/*
 * Fills one shop cell from its model and acts on a click on it. BindData derives what the cell
 * shows from the item's status, its shop record and the current choice in its category, and gives
 * the button a listener with its own copy of the model. OnClick then chooses the item, buys it or
 * asks for an ad, with Select as the single step that both grants and chooses. After a change it
 * calls OnDataChanged, through which the screen refreshes its grid.
 */
#include "tintfold/ui/shop/shop_item_presenter.h"

#include <utility>

#include "corbelin/utilities/user_data/save_change.h"
#include "halvane/blueprints/halvane_item_blueprint.h"
#include "halvane/blueprints/halvane_shop_blueprint.h"
#include "tintfold/signals/coloring_signals.h"

namespace tintfold {
namespace {

// Channels are given as 0 to 255 and stored as 0 to 1, so 63 becomes about 0.247; alpha is fixed
// at 1.
constexpr platform::Color ShopColor(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1.0F};
}

// An item without data or a shop record counts as None, so it gets no price or icon and a click
// cannot buy it. Any other answer means the shop record exists, which ResolvePrice and OnClick
// rely on when they dereference it.
halvane::UnlockType UnlockOf(const ShopItemModel& model) {
  const auto* shop = model.ItemData ? model.ItemData->ShopBlueprintRecord : nullptr;
  return shop ? shop->UnlockType : halvane::UnlockType::None;
}

std::string CategoryOf(const ShopItemModel& model) {
  const auto* item = model.ItemData ? model.ItemData->ItemBlueprintRecord : nullptr;
  return item ? item->Category : std::string();
}

// ItemData must be set here; an empty optional means that nothing is chosen in the category.
bool IsSelected(const ShopItemModel& model) {
  const std::optional<std::string> selected = model.InventoryDataController->GetCurrentItemSelected(CategoryOf(model));
  return selected && *selected == model.ItemData->Id;
}

void SetObjectShown(const platform::ObjectRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* alive = object.Get()) alive->SetActive(shown);
}

}  // namespace

ShopItemPresenter::ShopItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                     std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<IColoringAds> adServiceWrapper)
    : BaseUIItemPresenter(std::move(gameAssets)),
      signalBus_(std::move(signalBus)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

void ShopItemPresenter::BindData(const ShopItemModel& model) {
  ShopItemView* view = View();
  if (!view || !model.ItemData) return;
  if (view->frame) view->frame->SetColor(ResolveFrameColor(model));
  if (view->frameProgress) view->frameProgress->SetFillAmount(0.0F);
  if (view->maskDisabled) view->maskDisabled->GetGameObject().SetActive(false);
  if (view->textDisabled) view->textDisabled->SetText("");
  if (view->imageItem) view->imageItem->SetSprite(model.ItemImage);
  SetObjectShown(view->infoGroup, model.ItemData->CurrentStatus != halvane::Status::Owned);
  if (view->textInfo) {
    const std::optional<int> price = ResolvePrice(model);
    // Every item without a coin price reads "GET", not just those unlocked by an ad.
    view->textInfo->SetText(price ? std::to_string(*price) : std::string("GET"));
  }
  SetObjectShown(view->imageAds, UnlockOf(model) == halvane::UnlockType::Ads);
  SetObjectShown(view->imageCoin, UnlockOf(model) == halvane::UnlockType::SoftCurrency);
  if (platform::Button* button = view->button.Get()) {
    // A cell can be bound again, and without this one click would run a listener for each earlier
    // bind.
    button->OnClick().RemoveAllListeners();
    // The listener runs after BindData has returned, so it keeps a copy and not the caller's
    // reference.
    ShopItemModel bound = model;
    button->OnClick().AddListener([this, bound] { OnClick(bound); });
  }
}

platform::Color ShopItemPresenter::ResolveFrameColor(const ShopItemModel& model) {
  if (model.ItemData->CurrentStatus != halvane::Status::Owned) return ShopColor(63, 155, 200);
  return IsSelected(model) ? ShopColor(20, 255, 0) : ShopColor(218, 218, 218);
}

std::optional<int> ShopItemPresenter::ResolvePrice(const ShopItemModel& model) {
  // Only an item the click can buy with coins shows a price.
  if (UnlockOf(model) != halvane::UnlockType::SoftCurrency) return std::nullopt;
  return model.ItemData->ShopBlueprintRecord->Price;
}

// The choice is stored before the signal is fired, so listeners already find the new brush
// selected. Being static, it can also run from the ad's callback without a presenter.
void ShopItemPresenter::Select(const ShopItemModel& model, platform::SignalBus& signalBus) {
  model.ItemData->CurrentStatus = halvane::Status::Owned;
  model.InventoryDataController->SetOwnedItemData(model.ItemData, false);
  const std::string category = CategoryOf(model);
  model.InventoryDataController->UpdateCurrentSelectedItem(category, model.ItemData->Id);
  if (category == kBrushCategory) signalBus.Fire(ChangeBrushSignal{model.ItemData->Id});
}

void ShopItemPresenter::OnClick(const ShopItemModel& model) {
  const bool owned = model.ItemData->CurrentStatus == halvane::Status::Owned;
  if (owned) {
    if (IsSelected(model)) return;
    Select(model, *signalBus_);
    if (model.OnDataChanged) model.OnDataChanged();
    return;
  }
  switch (UnlockOf(model)) {
    case halvane::UnlockType::Ads: {
      ShopItemModel bound = model;
      // The reward callback holds the bus and the model, not this presenter, so the item is still
      // granted if the cell is gone by then.
      std::shared_ptr<platform::SignalBus> bus = signalBus_;
      adServiceWrapper_->ShowRewardedAd(kRewardPlacement, [bound, bus] {
        Select(bound, *bus);
        if (bound.OnDataChanged) bound.OnDataChanged();
      });
      if (model.OnDataChanged) model.OnDataChanged();
      return;
    }
    case halvane::UnlockType::SoftCurrency: {
      const halvane::HalvaneShopRecord& shop = *model.ItemData->ShopBlueprintRecord;
      // The price is in the row's own currency (coins when it names none).
      const std::string currency = shop.CurrencyID.empty() ? std::string("Coin") : shop.CurrencyID;
      // What would be left after the purchase: 120 coins at a price of 100 leave 20, exactly 100
      // leave 0 and still buy, and 99 give -1 and change nothing. UpdateCurrency below is passed
      // this remainder, not the amount spent.
      const int rest = model.InventoryDataController->GetCurrencyValue(currency) - shop.Price;
      if (rest < 0) return;
      {
        // Coins, the owned item and the choice in one write.
        corbelin::SaveChangeScope purchase("the purchase of " + model.ItemData->Id);
        model.InventoryDataController->UpdateCurrency(rest, currency);
        Select(model, *signalBus_);
      }
      // Runs after the save scope has closed, so the refresh is not part of the purchase's write.
      if (model.OnDataChanged) model.OnDataChanged();
      return;
    }
    // Items with no shop record or another unlock type are not granted; the click just refreshes.
    default:
      if (model.OnDataChanged) model.OnDataChanged();
      return;
  }
}

}  // namespace tintfold

/*
 * Each override runs the base helper first and lays the game's look over its result. Packs take
 * their style from the day's row, while items go one level deeper, by day and then by reward id.
 * Binding an item reward dresses the shared preview system, and claiming takes the popup's picture
 * from that same system without changing the skin. The popup is queued with a close action that
 * carries its own data, since it runs after the claim has returned.
 */
#include "pellucor/main/ui/popups/daily_reward/daily_reward_view_helpers.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "halvane/daily_reward/halvane_daily_reward_item_presenters.h"
#include "pellucor/main/ui/popups/daily_reward/claim_new_item_popup_presenter.h"
#include "pellucor/main/ui/popups/daily_reward/daily_reward_views.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

namespace {

// Gives the sprite at once, blocking until the load ends if it is not done yet, so binding needs
// no callback. The returned pointer points at the sprite but shares ownership of the load
// operation, which therefore lives as long as an image holds the sprite. Null when the load yields
// no sprite.
std::shared_ptr<const platform::Sprite> LoadSprite(corbelin::IGameAssets& assets, const std::string& key) {
  const platform::AsyncOperationHandle<platform::Sprite> load = assets.LoadAssetAsync<platform::Sprite>(key, true, "");
  platform::Sprite* sprite = load.IsDone() ? load.Result() : load.WaitForCompletion();
  if (!sprite) return nullptr;
  return std::shared_ptr<const platform::Sprite>(load.Operation(), sprite);
}

// Skips an image that the template leaves unset.
void Tint(platform::Image* image, const platform::Color& color) {
  if (image) image->SetColor(color);
}

}  // namespace

// [SECTION] Day pack

DailyRewardPackViewHelper::DailyRewardPackViewHelper(
    std::shared_ptr<corbelin::IGameAssets> assets, std::shared_ptr<halvane::HalvaneDailyRewardController> controller,
    std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint)
    : HalvaneDailyRewardPackViewHelper(std::move(assets), std::move(controller)),
      customViewDataBlueprint_(std::move(customViewDataBlueprint)) {}

void DailyRewardPackViewHelper::BindDataItem(const halvane::HalvaneDailyRewardPackModel& model,
                                             halvane::HalvaneDailyRewardPackView& view,
                                             halvane::HalvaneDailyRewardPackPresenter& presenter) {
  // The base binding has to come first: the colours, sprites and mask state set below would
  // otherwise be open to being overwritten by it.
  HalvaneDailyRewardPackViewHelper::BindDataItem(model, view, presenter);
  auto* pack = dynamic_cast<DailyRewardPackView*>(&view);
  if (!pack || !model.DailyRewardRecord) return;
  const DailyRewardCustomViewDataRecord& style = customViewDataBlueprint_->GetDataById(model.DailyRewardRecord->Day);
  const std::shared_ptr<const platform::Sprite> sprite = LoadSprite(*gameAssets, style.CustomSprite);
  // The background and the claim image share one sprite and one colour, and either image may be
  // missing. A sprite that failed to load is still set, as null, while the colour applies as
  // usual.
  for (platform::Image* image : {pack->BgImg(), pack->ClaimImg()}) {
    if (!image) continue;
    image->SetSprite(sprite);
    image->SetColor(style.BgColor);
  }
  Tint(pack->BgShadowImg(), style.BgShadowColor);
  const bool claimed = model.RewardStatus == halvane::RewardStatus::Claimed;
  if (platform::Image* mask = pack->MaskImg()) {
    // Set in both directions, not just switched off, so that a view bound again to another day
    // does not keep the mask state of the earlier one.
    mask->GetGameObject().SetActive(!claimed);
    mask->SetColor(style.MaskColor);
    mask->SetPixelsPerUnitMultiplier(style.MaskPixelPerUnit);
  }
  // The border follows the claim state: a claimed day gets white, and a day in any other state
  // gets the same colour as the shadow.
  Tint(pack->BorderImg(), claimed ? platform::Color::White() : style.BgShadowColor);
}

void DailyRewardPackViewHelper::OnClaimReward(halvane::HalvaneDailyRewardPackPresenter& presenter) {
  HalvaneDailyRewardPackViewHelper::OnClaimReward(presenter);
  // The presenter may have no view, or one of another class; the cast gives null for both, and
  // then the base claim is all that happens.
  auto* pack = dynamic_cast<DailyRewardPackView*>(presenter.View());
  if (platform::Image* mask = pack ? pack->MaskImg() : nullptr) mask->GetGameObject().SetActive(false);
}

// [SECTION] Reward item

DailyRewardItemViewHelper::DailyRewardItemViewHelper(
    std::shared_ptr<corbelin::IGameAssets> assets, std::shared_ptr<halvane::HalvaneDailyRewardController> controller,
    std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
    std::shared_ptr<halvane::HalvaneCurrencyBlueprint> currencyBlueprint,
    std::shared_ptr<PreviewCharacterSystem> previewCharacterSystem,
    std::shared_ptr<DailyRewardCustomViewDataBlueprint> customViewDataBlueprint,
    std::shared_ptr<corbelin::GameQueueActionContext> gameQueueActionContext,
    std::shared_ptr<platform::SignalBus> signalBus)
    : HalvaneDailyRewardItemViewHelper(std::move(assets), std::move(controller)),
      inventoryDataController_(std::move(inventoryDataController)),
      currencyBlueprint_(std::move(currencyBlueprint)),
      previewCharacterSystem_(std::move(previewCharacterSystem)),
      customViewDataBlueprint_(std::move(customViewDataBlueprint)),
      gameQueueActionContext_(std::move(gameQueueActionContext)),
      signalBus_(std::move(signalBus)) {}

// Finds the style in two lookups, the day's row and then the reward's entry in it. A missing day
// record counts as day 0 and a missing reward record as an empty id. For day 3 and a reward "hat"
// without an entry, it throws out_of_range with "DailyRewardCustomViewData day 3 has no reward
// hat". The result refers into the blueprint's row and is not a copy, so use it only while the
// blueprint keeps that row.
const RewardItemCustomViewDataRecord& DailyRewardItemViewHelper::StyleOf(
    const halvane::HalvaneDailyRewardItemModel& model) const {
  const int day = model.DailyRewardRecord ? model.DailyRewardRecord->Day : 0;
  const std::string rewardId = model.RewardRecord ? model.RewardRecord->RewardId : std::string();
  const DailyRewardCustomViewDataRecord& style = customViewDataBlueprint_->GetDataById(day);
  const RewardItemCustomViewDataRecord* entry = style.RewardItems.TryGetValue(rewardId);
  if (!entry) {
    throw std::out_of_range("DailyRewardCustomViewData day " + std::to_string(day) + " has no reward " + rewardId);
  }
  return *entry;
}

void DailyRewardItemViewHelper::BindDataItem(const halvane::HalvaneDailyRewardItemModel& model,
                                             halvane::HalvaneDailyRewardItemView& view,
                                             halvane::HalvaneDailyRewardItemPresenter& presenter) {
  HalvaneDailyRewardItemViewHelper::BindDataItem(model, view, presenter);
  auto* item = dynamic_cast<DailyRewardItemView*>(&view);
  // A claimed reward leaves before the style lookup, so binding it needs no style entry and does
  // not touch the preview cat.
  if (!item || !model.RewardRecord || model.RewardStatus == halvane::RewardStatus::Claimed) return;
  const RewardItemCustomViewDataRecord& style = StyleOf(model);
  platform::RawImage* preview = item->PreviewRawImg();
  if (preview) preview->GetGameObject().SetActive(style.ShowRawImage);
  const platform::GameObject* reward = item->objReward.Get();
  const std::string& rewardId = model.RewardRecord->RewardId;
  // A currency keeps its icon; an item is shown on the preview cat.
  if (!style.ShowRawImage || !reward || !reward->ActiveSelf() || currencyBlueprint_->TryGetValue(rewardId)) return;
  // The result is dereferenced unchecked: a reward that is not a currency and has ShowRawImage set
  // must have an inventory item with a blueprint row.
  const halvane::HalvaneInventoryDataController::ItemPtr itemData =
      inventoryDataController_->GetItemData(rewardId, halvane::Status::Locked);
  // The skin is changed before the texture is read. All items bound through this helper share one
  // preview system, so binding another item reward changes the skin again.
  previewCharacterSystem_->ChangeSkin(itemData->ItemBlueprintRecord->ImageAddress);
  if (preview) preview->SetTexture(previewCharacterSystem_->RenderTexture());
}

void DailyRewardItemViewHelper::OnClaimReward(halvane::HalvaneDailyRewardItemPresenter& presenter) {
  HalvaneDailyRewardItemViewHelper::OnClaimReward(presenter);
  halvane::HalvaneDailyRewardItemView* view = presenter.View();
  // Done before the model is checked, so the reward is hidden even when the presenter has no
  // model.
  if (platform::GameObject* reward = view ? view->objReward.Get() : nullptr) reward->SetActive(false);
  const halvane::HalvaneDailyRewardItemModelPtr& model = presenter.Model();
  if (!model || !model->RewardRecord) return;
  // Tested before the inventory lookup, so a reward without a popup, such as a currency, needs no
  // inventory item here. The style entry itself is required for every claim that has a reward
  // record.
  if (!StyleOf(*model).ShowClaimPopup) return;
  const halvane::HalvaneInventoryDataController::ItemPtr itemData =
      inventoryDataController_->GetItemData(model->RewardRecord->RewardId, halvane::Status::Locked);
  const halvane::HalvaneItemRecord& row = *itemData->ItemBlueprintRecord;
  auto popup = std::make_shared<ClaimNewItemPopupModel>();
  popup->PreviewTexture = previewCharacterSystem_->RenderTexture();
  // Captures copies and shared pointers instead of this, the row or the view, because the popup
  // may close long after this call, when the daily-reward views may be gone.
  popup->ClosePopupAction = [inventory = inventoryDataController_, bus = signalBus_, category = row.Category,
                             id = itemData->Id, image = row.ImageAddress] {
    // The selection is stored first, so the inventory already names the new item when the signal
    // goes out.
    inventory->UpdateCurrentSelectedItem(category, id);
    bus->Fire(ShowSkinSignal{image});
  };
  gameQueueActionContext_->AddScreenToQueueAction<ClaimNewItemPopupPresenter, ClaimNewItemPopupModel>(std::move(popup));
}

}  // namespace pellucor

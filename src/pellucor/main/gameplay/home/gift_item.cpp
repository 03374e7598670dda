/*
 * A tap passes the checks in Execute, which marks the box used and calls the virtual OnOpen. The
 * derived boxes first let the base show the box open, then gather candidates from the inventory
 * and blueprints, and end in either a suggestion screen or a coin payment. The blueprints arrive
 * in OnServicesReady, after the services that Execute and OnOpen depend on.
 */
#include "pellucor/main/gameplay/home/gift_item.h"

#include <algorithm>

#include "corbelin/utilities/container/container_utils.h"
#include "corbelin/utilities/extension/list_extension.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/home/clickable_item_system.h"
#include "pellucor/main/gameplay/home_decoration/decoration_rungs.h"
#include "pellucor/main/ui/screens/suggestion/decoration_suggestion_screen_presenter.h"
#include "pellucor/main/ui/screens/suggestion/skin_suggestion_screen_presenter.h"
#include "platform/di/di_container.h"
#include "platform/scene/template_references.h"

namespace pellucor {

namespace {

using ItemPtr = halvane::HalvaneInventoryDataController::ItemPtr;

// Compares ids rather than pointers, so another record object with the same id still matches; null
// entries are passed over.
bool ContainsId(const std::vector<ItemPtr>& items, const std::string& id) {
  return std::any_of(items.begin(), items.end(), [&id](const ItemPtr& item) { return item && item->Id == id; });
}

}  // namespace

// [SECTION] Gift box

const int GiftItem::IsOpenHashId = platform::Animator::StringToHash("IsOpen");

void GiftItem::Awake() {
  // The copy constructor takes over the source's animator reference, so it is rebound to this
  // box's own tree before use.
  animator = platform::ReboundToTree(animator, GetTransform());
  AddCurrencyItem::Awake();
}

// Resets the flag and the animator together, so a box enabled again is both closed and usable.
void GiftItem::OnEnable() {
  IsExecute = false;
  if (platform::Animator* open = animator.Get()) open->SetBool(IsOpenHashId, false);
}

void GiftItem::Execute() {
  // The click system is set in the same uninterrupted run that calls OnServicesReady, so once a
  // tap finds it, the derived box's blueprints have been resolved too.
  if (!ClickableItemSystem || !ClickableItemSystem->IsActive || IsExecute) return;
  // Must precede OnOpen, which passes this flag to the animator as the open state.
  IsExecute = true;
  OnOpen();
}

void GiftItem::OnOpen() {
  if (platform::Animator* open = animator.Get()) open->SetBool(IsOpenHashId, IsExecute);
}

// [SECTION] Skin gift

void SkinGiftItem::OnServicesReady() {
  catSkinSuggestionPriorityBlueprint_ =
      corbelin::ContainerUtils::GetCurrentContainer().Resolve<CatSkinSuggestionPriorityBlueprint>();
}

// Takes the first skin in priority order that was not shown yet. With A at 3, B at 1 and C at 1,
// listed in that order, the order is B, C, A; if B was shown, C is picked.
void SkinGiftItem::OnOpen() {
  GiftItem::OnOpen();
  const CatSkinSuggestionPriorityBlueprint& priorities = *catSkinSuggestionPriorityBlueprint_;
  std::vector<ItemPtr> skins;
  for (const ItemPtr& skin : InventoryDataController->GetAllItems(
           std::string(ShopCategoryId::CatSkin), halvane::UnlockType::All, {},
           {halvane::Status::Unlocked, halvane::Status::Locked})) {
    // Skins without a priority row are dropped, so the sort below can use each lookup without a
    // null check.
    if (priorities.TryGetValue(skin->Id)) skins.push_back(skin);
  }
  // Stable, so skins of equal priority keep the inventory's order.
  std::stable_sort(skins.begin(), skins.end(), [&priorities](const ItemPtr& a, const ItemPtr& b) {
    return priorities.TryGetValue(a->Id)->Priority < priorities.TryGetValue(b->Id)->Priority;
  });
  if (skins.empty()) {
    AddCurrency(CoinToAdd, std::string(halvane::HalvaneInventoryDataController::DefaultSoftCurrencyID));
    return;
  }
  ItemPtr pick;
  for (const ItemPtr& skin : skins) {
    if (!ContainsId(listItemShow_, skin->Id)) {
      pick = skin;
      break;
    }
  }
  // Every candidate was suggested before: one of them again. A skin shown
  // earlier that the player has since got is no longer a candidate.
  if (!pick) pick = corbelin::ListExtension::RandomElement(skins);
  // A repeated suggestion is already listed; the check keeps each id in the list once.
  if (!ContainsId(listItemShow_, pick->Id)) listItemShow_.push_back(pick);
  ScreenProvider->ShowScreen<SkinSuggestionScreenPresenter>(std::make_shared<SuggestionScreenModel>(pick)).Forget();
}

// [SECTION] Decoration gift

void DecorationGiftItem::OnServicesReady() {
  platform::DiContainer& container = corbelin::ContainerUtils::GetCurrentContainer();
  itemBlueprint_ = container.Resolve<halvane::HalvaneItemBlueprint>();
  itemLevelBlueprint_ = container.Resolve<UpgradeDecorationItemLevelBlueprint>();
  categoryItemBlueprint_ = container.Resolve<UpgradeDecorationCategoryBlueprint>();
}

// Looks for the rung after the player's current one. When there is none, it falls back to the
// category's selected item, and with no selection the id stays empty and the result is null.
ItemPtr DecorationGiftItem::GetMinLevelItem(const std::string& category) const {
  const int rung = CurrentDecorationRung(*InventoryDataController, *itemLevelBlueprint_, category);
  std::string candidate;
  if (const UpgradeDecorationItemLevelRecord* next =
          FindNextDecorationRung(*itemBlueprint_, *itemLevelBlueprint_, category, rung)) {
    candidate = next->Id;
  } else {
    candidate = InventoryDataController->GetCurrentItemSelected(category).value_or(std::string());
  }
  if (candidate.empty()) return nullptr;
  return InventoryDataController->GetItemData(candidate, halvane::Status::Locked);
}

// Each category adds at most one candidate, so a long ladder gets no more entries than a short
// one. Nothing is remembered between openings, so the same item may be suggested again.
void DecorationGiftItem::OnOpen() {
  GiftItem::OnOpen();
  listItem_.clear();
  for (const auto& [category, row] : *categoryItemBlueprint_) {
    if (ItemPtr item = GetMinLevelItem(category)) listItem_.push_back(std::move(item));
  }
  if (listItem_.empty()) {
    AddCurrency(CoinToAdd, std::string(halvane::HalvaneInventoryDataController::DefaultSoftCurrencyID));
    return;
  }
  const ItemPtr pick = corbelin::ListExtension::RandomElement(listItem_);
  ScreenProvider->ShowScreen<DecorationSuggestionScreenPresenter>(std::make_shared<SuggestionScreenModel>(pick))
      .Forget();
}

}  // namespace pellucor

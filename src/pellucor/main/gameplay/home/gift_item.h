#pragma once
// The hub's gift boxes. A tap while the click system is on opens a box once
// per enabling (its animator's "IsOpen" turns true) and suggests an item
// through a suggestion screen, or pays 50 coins when there is nothing to
// suggest. A box tapped before its services are in place ignores the tap.
//
// SkinGiftItem suggests the skins of "CatSkinSuggestionPriority" that the
// player does not own, lowest priority first, each once in the box's
// lifetime; when all were suggested, one of them at random again (never one
// the player has got since it was shown).
// DecorationGiftItem suggests, at random, the next rung of a decoration
// category (the chosen item itself at the top of its ladder).

#include <memory>
#include <string>
#include <vector>

#include "halvane/blueprints/halvane_item_blueprint.h"
#include "pellucor/blueprints/cat_skin_suggestion_priority_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_category_blueprint.h"
#include "pellucor/blueprints/upgrade_decoration_item_level_blueprint.h"
#include "pellucor/main/gameplay/home/clickable_item.h"
#include "platform/animation/animator.h"

namespace pellucor {

class GiftItem : public platform::Cloneable<GiftItem, AddCurrencyItem> {
 public:
  static const int IsOpenHashId;  // the animator bool "IsOpen"

  GiftItem() = default;
  GiftItem(const GiftItem& other) : Cloneable(other), animator(other.animator) {}

  // Opens the box once, while the click system is active.
  void Execute() override;
  // The box shows open while it has been used.
  virtual void OnOpen();

  // Set in the scene.
  platform::ObjectRef<platform::Animator> animator;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class SkinGiftItem : public platform::Cloneable<SkinGiftItem, GiftItem> {
 public:
  static constexpr int CoinToAdd = 50;

  SkinGiftItem() = default;
  SkinGiftItem(const SkinGiftItem& other) : Cloneable(other) {}

  void OnOpen() override;

  // The skins this box has suggested, in the order first suggested.
  const std::vector<halvane::HalvaneInventoryDataController::ItemPtr>& ListItemShow() const { return listItemShow_; }

 protected:
  void OnServicesReady() override;

 private:
  std::vector<halvane::HalvaneInventoryDataController::ItemPtr> listItemShow_;
  std::shared_ptr<CatSkinSuggestionPriorityBlueprint> catSkinSuggestionPriorityBlueprint_;
};

class DecorationGiftItem : public platform::Cloneable<DecorationGiftItem, GiftItem> {
 public:
  static constexpr int CoinToAdd = 50;

  DecorationGiftItem() = default;
  DecorationGiftItem(const DecorationGiftItem& other) : Cloneable(other) {}

  void OnOpen() override;
  // The category's next rung, or its chosen item at the top of its ladder,
  // as the player's record (created Locked); null for a category with
  // neither a chosen item nor a first rung.
  halvane::HalvaneInventoryDataController::ItemPtr GetMinLevelItem(const std::string& category) const;

 protected:
  void OnServicesReady() override;

 private:
  std::vector<halvane::HalvaneInventoryDataController::ItemPtr> listItem_;
  std::shared_ptr<halvane::HalvaneItemBlueprint> itemBlueprint_;
  std::shared_ptr<UpgradeDecorationItemLevelBlueprint> itemLevelBlueprint_;
  std::shared_ptr<UpgradeDecorationCategoryBlueprint> categoryItemBlueprint_;
};

}  // namespace pellucor

#pragma once
// The models of the quest popup: the quests of the list and of the chest
// strip, and one row or chest item each.

#include <memory>
#include <utility>
#include <vector>

namespace halvane {

class HalvaneQuestController;
class HalvaneQuestPopupPresenter;

using HalvaneQuestControllerPtr = std::shared_ptr<HalvaneQuestController>;

struct HalvaneQuestListModel {
  explicit HalvaneQuestListModel(std::vector<HalvaneQuestControllerPtr> quests) : Quests(std::move(quests)) {}
  const std::vector<HalvaneQuestControllerPtr> Quests;
};

struct HalvaneQuestChestModel {
  explicit HalvaneQuestChestModel(std::vector<HalvaneQuestControllerPtr> quests) : Quests(std::move(quests)) {}
  const std::vector<HalvaneQuestControllerPtr> Quests;
};

struct HalvaneQuestListItemModel {
  // The popup may close (or go with its scene) while a claim's reward flies.
  std::weak_ptr<HalvaneQuestPopupPresenter> Parent;
  HalvaneQuestControllerPtr Quest;
};
using HalvaneQuestListItemModelPtr = std::shared_ptr<HalvaneQuestListItemModel>;

struct HalvaneQuestChestItemModel {
  HalvaneQuestControllerPtr Quest;
};

}  // namespace halvane

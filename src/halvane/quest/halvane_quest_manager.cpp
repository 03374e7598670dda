/*
 * Keeps one live controller for each quest that can run and pairs it with its table row and its
 * stored progress. Start-up fixes the order and builds the controllers; each tick first rebuilds
 * the quests due for a reset, then updates them all. Both paths build through CreateController,
 * which hands the controller the same progress object that the storage map holds.
 */
#include "halvane/quest/halvane_quest_manager.h"

#include <string_view>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/iter_tools.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"

namespace halvane {

HalvaneQuestManager::HalvaneQuestManager(platform::DiContainer& container,
                                         std::shared_ptr<HalvaneQuestBlueprint> questBlueprint,
                                         std::shared_ptr<HalvaneQuestProgress> questProgress,
                                         std::shared_ptr<corbelin::ILogService> logService)
    : container_(&container),
      questBlueprint_(std::move(questBlueprint)),
      questProgress_(std::move(questProgress)),
      logService_(std::move(logService)) {}

void HalvaneQuestManager::Initialize() {
  order_.clear();
  for (const auto& [id, record] : *questBlueprint_) order_.push_back(id);
  for (const std::string& id : order_) CreateController(id);
}

void HalvaneQuestManager::CreateController(const std::string& id) {
  const QuestRecord& record = questBlueprint_->GetDataById(id);
  auto& stored = questProgress_->Storage[record.Id];
  // An id without an entry, or with a null one, gets a fresh state; otherwise the stored one is
  // carried on.
  if (!stored) stored = std::make_shared<HalvaneQuestProgress::Quest>(record);

  // Captures stored by reference, so the second call below works with the state that has replaced
  // the old one.
  auto make = [&]() {
    auto controller = container_->Instantiate<HalvaneQuestController>();
    controller->Record = &record;
    controller->Progress = stored;
    // A controller that fails during its start is disposed here, as nothing else holds it yet.
    try {
      controller->Initialize();
    } catch (...) {
      controller->Dispose();
      throw;
    }
    return controller;
  };
  try {
    // The right side runs first, so when make throws, no empty entry is left under the id.
    controllers_[id] = make();
    return;
  } catch (const corbelin::InvalidOperationError& error) {
    // Only this message leads on to the fresh start below; other errors end the attempt and keep
    // the stored state.
    if (std::string_view(error.what()) != corbelin::kNumberOfItemsDifferent) {
      logService_->Error("The quest " + id + " cannot run: " + error.what());
      return;
    }
  } catch (const std::exception& error) {
    logService_->Error("The quest " + id + " cannot run: " + error.what());
    return;
  }
  // The table changed this quest's conditions since its state was stored:
  // the old progress cannot be paired with them, so the quest starts afresh.
  logService_->Warning("The stored progress of quest " + id +
                       " no longer matches its conditions; the quest starts afresh");
  stored = std::make_shared<HalvaneQuestProgress::Quest>(record);
  try {
    // A second failure is final, and is caught so that the caller's loop reaches the remaining
    // quests.
    controllers_[id] = make();
  } catch (const std::exception& error) {
    logService_->Error("The quest " + id + " cannot run: " + error.what());
  }
}

void HalvaneQuestManager::Tick() {
  // A copy: controllers are replaced while the pass walks.
  const std::vector<std::shared_ptr<HalvaneQuestController>> all = GetAllControllers();
  for (const auto& controller : all) {
    if (!controller->CanBeReset()) continue;
    const std::string id = controller->Record->Id;
    controller->Dispose();
    controllers_.erase(id);
    // Without this erase CreateController would find the old state and carry it on, and nothing
    // would be reset.
    questProgress_->Storage.erase(id);
    CreateController(id);
  }
  // Fetched anew, because the list above still holds the controllers that were just disposed.
  for (const auto& controller : GetAllControllers()) controller->UpdateStatus();
}

std::shared_ptr<HalvaneQuestController> HalvaneQuestManager::GetController(const std::string& id) const {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) throw corbelin::KeyNotFoundError(id);
  return it->second;
}

std::vector<std::shared_ptr<HalvaneQuestController>> HalvaneQuestManager::GetAllControllers() const {
  std::vector<std::shared_ptr<HalvaneQuestController>> all;
  all.reserve(controllers_.size());
  for (const std::string& id : order_) {
    // An id whose controller could not be made is skipped, so the result can be shorter than the
    // table.
    if (auto it = controllers_.find(id); it != controllers_.end()) all.push_back(it->second);
  }
  return all;
}

}  // namespace halvane

#pragma once
// Runs the quests of the quest table: one controller per row, made in table
// order at start-up; every frame the quests whose reset conditions hold are
// replaced by fresh ones from their rows, then every quest moves forward.
// Never saves: the player-data store saves the progress record at its usual
// points.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "halvane/quest/halvane_quest_blueprint.h"
#include "halvane/quest/halvane_quest_controller.h"
#include "halvane/quest/halvane_quest_progress.h"
#include "corbelin/utilities/log/i_log_service.h"
#include "platform/di/di_container.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"

namespace halvane {

class HalvaneQuestManager : public platform::IInitializable, public platform::ITickable {
 public:
  using Inject =
      platform::Inject<platform::DiContainer, HalvaneQuestBlueprint, HalvaneQuestProgress, corbelin::ILogService>;
  using Interfaces = platform::Contracts<platform::IInitializable, platform::ITickable>;

  HalvaneQuestManager(platform::DiContainer& container, std::shared_ptr<HalvaneQuestBlueprint> questBlueprint,
                      std::shared_ptr<HalvaneQuestProgress> questProgress,
                      std::shared_ptr<corbelin::ILogService> logService);

  // Start-up: the controller of every quest of the table, in table order.
  // A quest whose stored progress no longer pairs with its row's conditions
  // starts afresh (warning); one whose handlers cannot start (a
  // "CompleteQuest" naming no earlier quest) gets no controller (error), and
  // the quests after it still run.
  void Initialize() override;
  // The reset pass, then the update pass.
  void Tick() override;

  // Throws KeyNotFoundError for an id without a controller.
  std::shared_ptr<HalvaneQuestController> GetController(const std::string& id) const;
  // Every controller, in table order.
  std::vector<std::shared_ptr<HalvaneQuestController>> GetAllControllers() const;

 private:
  void CreateController(const std::string& id);

  platform::DiContainer* container_;  // the one that made this manager
  std::shared_ptr<HalvaneQuestBlueprint> questBlueprint_;
  std::shared_ptr<HalvaneQuestProgress> questProgress_;
  std::shared_ptr<corbelin::ILogService> logService_;
  // In table order: the ids in order, and the controllers by id.
  std::vector<std::string> order_;
  std::map<std::string, std::shared_ptr<HalvaneQuestController>> controllers_;
};

}  // namespace halvane

#pragma once
// The one service over the coloring level progress: the current level, its
// place in the level table, per-level statuses, and the coloring analytics
// ("Mirravel_level_start", "Mirravel_level_completed").
//
// Passing a level marks it Passed (whatever it was marked before), moves
// the current level on and writes the record to the store at once, so a
// level passed just before the app is killed is not lost; a failed write is
// logged, and the store still writes the record on pause and quit.
//
// Container: a template data controller, bound once for the whole app.

#include <memory>

#include "corbelin/utilities/log/i_log_service.h"
#include "corbelin/utilities/user_data/i_handle_user_data_services.h"
#include "corbelin_services/analytics/i_analytic_services.h"
#include "halvane/models/elements/level_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"
#include "platform/di/inject.h"
#include "tintfold/blueprints/mirravel_level_data_blueprint.h"
#include "tintfold/models/mirravel_level_local_data.h"

namespace tintfold {

class MirravelLevelDataController : public halvane::IHalvaneControllerData {
 public:
  static constexpr const char* kLevelStartEvent = "Mirravel_level_start";
  static constexpr const char* kLevelCompletedEvent = "Mirravel_level_completed";

  using Interfaces = platform::Contracts<halvane::IHalvaneControllerData>;
  using Inject = platform::Inject<corbelin::IAnalyticServices, MirravelLevelDataBlueprint, MirravelLevelLocalData,
                                  corbelin::IHandleUserDataServices, corbelin::ILogService>;
  MirravelLevelDataController(std::shared_ptr<corbelin::IAnalyticServices> analyticServices,
                              std::shared_ptr<MirravelLevelDataBlueprint> levelDataBlueprint,
                              std::shared_ptr<MirravelLevelLocalData> levelLocalData,
                              std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices,
                              std::shared_ptr<corbelin::ILogService> logService);

  int CurrentLevel() const { return levelLocalData_->CurrentLevel; }
  void SetCurrentLevel(int level) { levelLocalData_->CurrentLevel = level; }
  // The current level reduced into the table: its truncating remainder by
  // the row count, the row count for a remainder of 0. Throws
  // std::logic_error for a table without rows.
  int CurrentLoopLevel() const;

  // The status of `level`; a level without one is entered as Locked.
  halvane::LevelData::Status GetLevelStatus(int level);
  // Tracks "Mirravel_level_start" with the current level.
  void StartLevel();
  // Tracks "Mirravel_level_completed" with the current level and `time`,
  // marks the level Passed, moves on to the next one and saves the record.
  void PassCurrentLevel(float time);

 private:
  std::shared_ptr<corbelin::IAnalyticServices> analyticServices_;
  std::shared_ptr<MirravelLevelDataBlueprint> levelDataBlueprint_;
  std::shared_ptr<MirravelLevelLocalData> levelLocalData_;
  std::shared_ptr<corbelin::IHandleUserDataServices> userDataServices_;
  std::shared_ptr<corbelin::ILogService> logService_;
};

}  // namespace tintfold

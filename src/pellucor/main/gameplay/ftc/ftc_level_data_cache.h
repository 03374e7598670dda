#pragma once
// The feed-the-cat row of the current level. Past the last level of the
// "FtcLevelData" table the last row serves (as for the loading scene's
// food preload), so a player beyond the shipped levels goes on feeding the
// cat. A level below the table's last that has no row, or an empty table,
// has no row: the wait below goes on, and the gap is logged once per level.
//
// Bound once in the main scene; keeps nothing of its own.

#include <cstdint>
#include <memory>
#include <optional>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "pellucor/blueprints/ftc_level_data_blueprint.h"
#include "platform/di/inject.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"

namespace pellucor {

class FtcLevelDataCache {
 public:
  using Inject = platform::Inject<FtcLevelDataBlueprint, halvane::HalvaneLevelDataController, corbelin::ILogService>;

  FtcLevelDataCache(std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                    std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                    std::shared_ptr<corbelin::ILogService> logService);

  // Whether a row serves the current level.
  bool CurrentLevelValid() const;
  // The current level's row once one serves it, checking once per frame
  // (cancelled when the cache ends first).
  platform::Task<FtcLevelDataRecord> GetCurrentFtcLevelData();

 private:
  const FtcLevelDataRecord* CurrentRow() const;

  std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint_;
  std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController_;
  std::shared_ptr<corbelin::ILogService> logService_;
  std::optional<std::int32_t> reportedMissingLevel_;
  platform::AliveFlag alive_;
};

}  // namespace pellucor

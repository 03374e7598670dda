/*
 * Looks the row up afresh on each call, from the level controller's current level. The validity
 * check and the waiting getter share that one lookup, so they agree on what counts as served.
 */
#include "pellucor/main/gameplay/ftc/ftc_level_data_cache.h"

#include <fmt/format.h>

#include <utility>

#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

FtcLevelDataCache::FtcLevelDataCache(std::shared_ptr<FtcLevelDataBlueprint> ftcLevelDataBlueprint,
                                     std::shared_ptr<halvane::HalvaneLevelDataController> levelDataController,
                                     std::shared_ptr<corbelin::ILogService> logService)
    : ftcLevelDataBlueprint_(std::move(ftcLevelDataBlueprint)),
      levelDataController_(std::move(levelDataController)),
      logService_(std::move(logService)) {}

const FtcLevelDataRecord* FtcLevelDataCache::CurrentRow() const {
  return ftcLevelDataBlueprint_->TryGetDataByIdOrLast(levelDataController_->CurrentLevel());
}

bool FtcLevelDataCache::CurrentLevelValid() const { return CurrentRow() != nullptr; }

platform::Task<FtcLevelDataRecord> FtcLevelDataCache::GetCurrentFtcLevelData() {
  if (!CurrentLevelValid()) {
    const std::int32_t level = levelDataController_->CurrentLevel();
    // Only the last reported level is remembered: two calls at an unserved level 4 log once, and a
    // later gap at level 6 logs again.
    if (reportedMissingLevel_ != level) {
      reportedMissingLevel_ = level;
      logService_->Error(fmt::format("FtcLevelData has no row for level {}: waiting for one", level));
    }
    const std::shared_ptr<const bool> alive = alive_.Token();
    // The token is tested first, so the members behind `this` are not read once the cache has
    // ended.
    const auto served = [this, alive] { return !*alive || CurrentLevelValid(); };
    co_await platform::WaitUntil(served);
    platform::ThrowIfEnded(alive, "The feed-the-cat level cache");
  }
  co_return *CurrentRow();
}

}  // namespace pellucor

/*
 * Builds the throwing lookup on the null-returning one, which tries the exact level first and
 * scans for the highest only after a miss.
 */
#include "pellucor/blueprints/ftc_level_data_blueprint.h"

#include <optional>

namespace pellucor {

const FtcLevelDataRecord& FtcLevelDataBlueprint::GetDataByIdOrLast(std::int32_t level) const {
  if (const FtcLevelDataRecord* row = TryGetDataByIdOrLast(level)) return *row;
  return GetDataById(level);
}

const FtcLevelDataRecord* FtcLevelDataBlueprint::TryGetDataByIdOrLast(std::int32_t level) const {
  if (const FtcLevelDataRecord* exact = TryGetValue(level)) return exact;
  std::optional<std::int32_t> highest;
  for (const auto& entry : *this) {
    if (!highest || entry.first > *highest) highest = entry.first;
  }
  // With levels 1 to 5, level 9 gives row 5.
  if (highest && level > *highest) return TryGetValue(*highest);
  return nullptr;
}

}  // namespace pellucor

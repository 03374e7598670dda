#pragma once
// Localized texts by string table and entry key, in the selected locale.

#include <string>

#include "platform/tasks/task.h"

namespace halvane {

class LocalizationHelper {
 public:
  // The text of `entryKey` in table `tableName` for the selected locale; the
  // key itself when the table, the selection or the entry is missing. A
  // table that does not read fails the task with its error.
  static platform::Task<std::string> GetLocalizationString(const std::string& tableName,
                                                           const std::string& entryKey);
};

}  // namespace halvane

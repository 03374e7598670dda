/*
 * Joins status fields into one line; a field without a value shows its label alone, as in "level 3
 * | asleep".
 */
#include "frontend/status/game_status.h"

namespace frontend {

std::string FormatStatus(const std::vector<StatusField>& fields) {
  std::string line;
  for (const StatusField& field : fields) {
    if (!line.empty()) line += " | ";
    line += field.label;
    if (!field.value.empty()) line += " " + field.value;
  }
  return line;
}

}  // namespace frontend

#pragma once
// NotificationMappingHelper: turns a text key of the localisation table
// "Notification" into a finished text: tokens in braces ("{user_name}") are
// replaced by the game's values, or by the app's product name when the game
// gives none.

#include <map>
#include <string>

#include "platform/tasks/task.h"

namespace halvane {

class NotificationMappingHelper {
 public:
  static constexpr const char* Pattern = "{.*?}";
  static constexpr const char* LocalizationTableCollection = "Notification";

  // Token name (without braces) to text; replaced as a whole by the game.
  std::map<std::string, std::string> ReplacementCustoms;

  // The localised text of `input` (the key itself when the table or entry is
  // missing) with every token replaced, each at every place it occurs.
  platform::Task<std::string> GetFormatString(std::string input);
  // The replacement of one token ("{name}" or "name").
  std::string GetReplacement(const std::string& token) const;
};

}  // namespace halvane

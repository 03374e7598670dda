/*
 * Stores the chosen locale as a JSON object with the single key CurrentLocale; renaming that key
 * would cut off locales already saved under it.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/localization_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {

void to_json(nlohmann::json& json, const LocalizationLocalData& value) {
  json = {{"CurrentLocale", value.CurrentLocale}};
}

void from_json(const nlohmann::json& json, LocalizationLocalData& value) {
  platform::RequireObject(json, "LocalizationLocalData");
  platform::ReadIfPresent(json, "CurrentLocale", value.CurrentLocale);
}

}  // namespace pellucor

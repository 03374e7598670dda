#include "pellucor/models/user_data/localization_local_data.h"

#include "pellucor/models/user_data/json_read.h"

namespace pellucor {

void to_json(nlohmann::json& json, const LocalizationLocalData& value) {
  json = {{"CurrentLocale", value.CurrentLocale}};
}

void from_json(const nlohmann::json& json, LocalizationLocalData& value) {
  json_read::RequireObject(json, "LocalizationLocalData");
  json_read::IfPresent(json, "CurrentLocale", value.CurrentLocale);
}

}  // namespace pellucor

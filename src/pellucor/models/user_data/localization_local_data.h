#pragma once
// The locale the player chose last, stored under "LD-LocalizationLocalData".

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"

namespace pellucor {

class LocalizationLocalData : public corbelin::LocalData<LocalizationLocalData> {
 public:
  static constexpr std::string_view kTypeName = "LocalizationLocalData";
  std::string CurrentLocale;  // a locale code such as "en-EN"; empty until one is set
};

void to_json(nlohmann::json& json, const LocalizationLocalData& value);
void from_json(const nlohmann::json& json, LocalizationLocalData& value);

}  // namespace pellucor

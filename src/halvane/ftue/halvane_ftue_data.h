#pragma once
// The tutorial steps the player has finished, in the order they were
// finished, stored under "LD-HalvaneFTUEData". Owned by
// HalvaneFTUEDataController.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneFTUEDataController;

class HalvaneFTUEData : public HalvaneLocalData<HalvaneFTUEData, HalvaneFTUEDataController> {
 public:
  static constexpr std::string_view kTypeName = "HalvaneFTUEData";

  std::vector<std::string> FinishedStep;
  std::string CurrentStep;  // kept for the stored form; nothing reads it
};

void to_json(nlohmann::json& json, const HalvaneFTUEData& value);
void from_json(const nlohmann::json& json, HalvaneFTUEData& value);

}  // namespace halvane

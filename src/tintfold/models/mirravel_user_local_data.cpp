/*
 * Converts the gallery progress to and from JSON. The two maps are read independently: a document
 * that carries only one of them replaces that one and leaves the other untouched.
 */
#include <nlohmann/json.hpp>
#include "tintfold/models/mirravel_user_local_data.h"

#include "platform/json/json_keyed_map.h"
#include "platform/json/json_members.h"

namespace tintfold {

void to_json(nlohmann::json& json, const MirravelUserLocalData& value) {
  json = {{"IdToStatus", platform::WriteDecimalKeyed(value.IdToStatus)},
          {"GalleryProgress", platform::WriteDecimalKeyed(value.GalleryProgress)}};
}

void from_json(const nlohmann::json& json, MirravelUserLocalData& value) {
  platform::RequireObject(json, "MirravelUserLocalData");
  if (auto it = json.find("IdToStatus"); it != json.end() && !it->is_null()) {
    value.IdToStatus = platform::ReadDecimalKeyed<std::map<int, MirravelUserLocalData::GalleryStatusTypes>>(*it);
  }
  if (auto it = json.find("GalleryProgress"); it != json.end() && !it->is_null()) {
    // Assigns the whole map, so picture ids absent from the document are dropped, not merged.
    value.GalleryProgress = platform::ReadDecimalKeyed<std::map<int, int>>(*it);
  }
}

}  // namespace tintfold

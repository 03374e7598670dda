#pragma once
// The gallery progress, stored under "LD-MirravelUserLocalData": each
// picture's status and how many of its parts are painted, by picture id.
// JSON: {"IdToStatus": {"3": 2}, "GalleryProgress": {"3": 4}}.

#include <map>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"

namespace tintfold {

class MirravelUserLocalData : public corbelin::LocalData<MirravelUserLocalData> {
 public:
  static constexpr std::string_view kTypeName = "MirravelUserLocalData";

  enum class GalleryStatusTypes : int { Locked = 0, Unlocked = 1, Done = 2 };

  std::map<int, GalleryStatusTypes> IdToStatus;
  std::map<int, int> GalleryProgress;

  void Init() override {}
};

void to_json(nlohmann::json& json, const MirravelUserLocalData& value);
void from_json(const nlohmann::json& json, MirravelUserLocalData& value);

}  // namespace tintfold

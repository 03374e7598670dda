#pragma once
// Which home-hub features the player has unlocked, stored under
// "LD-FeatureUnlockLocalData" by feature name ("Decoration", "SkinShop",
// "PiggyBank", "DIY", "Mirravel"). A flag only ever goes from false to true.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"
#include "pellucor/main/systems/feature_unlock/feature_type.h"

namespace pellucor {

class FeatureUnlockLocalData : public corbelin::LocalData<FeatureUnlockLocalData> {
 public:
  static constexpr std::string_view kTypeName = "FeatureUnlockLocalData";

  std::map<std::string, bool> FeatureNameToStatus;

  // Sets the feature's flag to true (stored under its name).
  void UnlockNewFeature(FeatureType feature);
  // The feature's flag. A feature never asked about before is stored as
  // false, so every check leaves an entry in the stored map.
  bool CheckUnlockFeature(FeatureType feature);

  // The stored flags only; the cache is rebuilt from them.
  void CopyValuesFrom(const FeatureUnlockLocalData& other);

 private:
  std::map<FeatureType, bool> featureToStatusCache;  // not stored
};

void to_json(nlohmann::json& json, const FeatureUnlockLocalData& value);
void from_json(const nlohmann::json& json, FeatureUnlockLocalData& value);

}  // namespace pellucor

/*
 * Keeps feature flags in two maps: the stored one by name and a private cache by enum value.
 * Unlocking and checking write both, so they agree; replacing the stored flags has to empty the
 * cache.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/feature_unlock_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {
namespace {
std::string NameOf(FeatureType feature) {
  std::string_view name = corbelin::blueprint::EnumName(feature);
  // A value outside the enumeration is stored under its number.
  return name.empty() ? std::to_string(static_cast<int>(feature)) : std::string(name);
}
}  // namespace

void FeatureUnlockLocalData::UnlockNewFeature(FeatureType feature) {
  featureToStatusCache[feature] = true;
  FeatureNameToStatus[NameOf(feature)] = true;
}

bool FeatureUnlockLocalData::CheckUnlockFeature(FeatureType feature) {
  // The cache answers first, then the stored name; a feature found in neither is entered as false
  // in both.
  if (auto cached = featureToStatusCache.find(feature); cached != featureToStatusCache.end()) {
    return cached->second;
  }
  const std::string name = NameOf(feature);
  if (auto stored = FeatureNameToStatus.find(name); stored != FeatureNameToStatus.end()) {
    featureToStatusCache[feature] = stored->second;
    return stored->second;
  }
  FeatureNameToStatus[name] = false;
  featureToStatusCache[feature] = false;
  return false;
}

void FeatureUnlockLocalData::CopyValuesFrom(const FeatureUnlockLocalData& other) {
  FeatureNameToStatus = other.FeatureNameToStatus;
  // A cached false would otherwise hide a true that has just been copied in.
  featureToStatusCache.clear();
}

void to_json(nlohmann::json& json, const FeatureUnlockLocalData& value) {
  json = {{"FeatureNameToStatus", value.FeatureNameToStatus}};
}

void from_json(const nlohmann::json& json, FeatureUnlockLocalData& value) {
  platform::RequireObject(json, "FeatureUnlockLocalData");
  // Seeded with the present flags, so a read that assigns nothing keeps them. The result goes
  // through CopyValuesFrom because that also clears the cache.
  std::map<std::string, bool> flags = value.FeatureNameToStatus;
  platform::ReadIfPresent(json, "FeatureNameToStatus", flags);
  FeatureUnlockLocalData fresh;
  fresh.FeatureNameToStatus = std::move(flags);
  value.CopyValuesFrom(fresh);
}

}  // namespace pellucor

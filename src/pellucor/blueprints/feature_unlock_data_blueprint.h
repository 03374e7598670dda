/*
 * Declares the table that gives each feature its unlock level, picture key and popup flag.
 * Describe binds the columns to the record's fields, and the blueprint class uses the feature enum
 * itself as the row key, so code looks up a row by enum value and not by text.
 */
#pragma once
// "FeatureUnlockData": from which level each home-hub feature is available
// and whether its arrival is announced.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "pellucor/main/systems/feature_unlock/feature_type.h"

namespace pellucor {

struct FeatureUnlockDataRecord {
  // The type is qualified because the member has the same name; inside the struct the bare name
  // would mean the member from here on.
  pellucor::FeatureType FeatureType = pellucor::FeatureType::Decoration;
  std::int32_t LevelUnlock = 0;
  std::string AddressableId;  // asset key of the feature's picture
  bool ShowPopup = false;

  static void Describe(corbelin::blueprint::RecordSchema<FeatureUnlockDataRecord>& s) {
    s.Field("FeatureType", &FeatureUnlockDataRecord::FeatureType)
        .Field("LevelUnlock", &FeatureUnlockDataRecord::LevelUnlock)
        .Field("AddressableId", &FeatureUnlockDataRecord::AddressableId)
        .Field("ShowPopup", &FeatureUnlockDataRecord::ShowPopup);
  }
};

class FeatureUnlockDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<FeatureType, FeatureUnlockDataRecord> {
 public:
  FeatureUnlockDataBlueprint();
  ~FeatureUnlockDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<FeatureUnlockDataBlueprint> kBlueprintReader{
      "FeatureUnlockData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

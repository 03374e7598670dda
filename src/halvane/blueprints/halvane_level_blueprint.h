#pragma once
// The level table "HalvaneLevel", keyed by the 1-based level number; the
// keys are expected to run from 1 to the row count without gaps.

#include <map>
#include <string>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneLevelRecord {
  int Level = 0;
  std::string PrefabName;  // asset key of the level's content
  std::string Description;
  // Item rewards ("a,b"); a level with any is a reward level.
  std::vector<std::string> Rewards;
  // The alternative reward ("Coin:100,Gem:2").
  std::map<std::string, int> AltReward;

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneLevelRecord>& s) {
    s.Field("Level", &HalvaneLevelRecord::Level)
        .Field("PrefabName", &HalvaneLevelRecord::PrefabName)
        .Field("Description", &HalvaneLevelRecord::Description)
        .Field("Rewards", &HalvaneLevelRecord::Rewards)
        .Field("AltReward", &HalvaneLevelRecord::AltReward);
  }
};

class HalvaneLevelBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<int, HalvaneLevelRecord> {
 public:
  HalvaneLevelBlueprint();
  ~HalvaneLevelBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneLevelBlueprint> kBlueprintReader{
      "HalvaneLevel", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

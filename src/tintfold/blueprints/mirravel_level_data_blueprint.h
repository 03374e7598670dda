#pragma once
// "Mirravel/MirravelLevelData": the coloring levels, keyed by their number
// within the table. The keys must run from 1 to the row count: levels past
// the table loop over it by that rule.

#include <string>
#include <string_view>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace tintfold {

struct MirravelLevelDataRecord {
  static constexpr std::string_view kCsvHeaderKey = "Level";

  int Level = 0;
  std::string PrefabName;  // asset key of the level object; its icon is PrefabName + ".icon"
  std::string Description;
  // Brush items offered when this level ends a reward segment ("a,b").
  std::vector<std::string> Rewards;
  std::vector<std::string> AltReward;  // read; nothing uses it

  static void Describe(corbelin::blueprint::RecordSchema<MirravelLevelDataRecord>& s) {
    s.Field("Level", &MirravelLevelDataRecord::Level)
        .Field("PrefabName", &MirravelLevelDataRecord::PrefabName)
        .Field("Description", &MirravelLevelDataRecord::Description)
        .Field("Rewards", &MirravelLevelDataRecord::Rewards)
        .Field("AltReward", &MirravelLevelDataRecord::AltReward);
  }
};

class MirravelLevelDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<int, MirravelLevelDataRecord> {
 public:
  MirravelLevelDataBlueprint();
  ~MirravelLevelDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<MirravelLevelDataBlueprint> kBlueprintReader{
      "Mirravel/MirravelLevelData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace tintfold

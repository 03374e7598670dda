/*
 * Maps a decoration item's id to its rung, so going from item to level is one lookup, while going
 * from a level to its item means walking the rows. The category is not stored here, so a rung by
 * itself does not identify an item.
 */
#pragma once
// "UpgradeDecorationItemLevel": the rung of each decoration item on its
// category's ladder, from 1.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct UpgradeDecorationItemLevelRecord {
  std::string Id;  // decoration item id
  // Rungs start at 1, so the default 0 lies below the ladder.
  std::int32_t ItemLevel = 0;

  static void Describe(corbelin::blueprint::RecordSchema<UpgradeDecorationItemLevelRecord>& s) {
    s.Field("Id", &UpgradeDecorationItemLevelRecord::Id).Field("ItemLevel", &UpgradeDecorationItemLevelRecord::ItemLevel);
  }
};

class UpgradeDecorationItemLevelBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, UpgradeDecorationItemLevelRecord> {
 public:
  UpgradeDecorationItemLevelBlueprint();
  ~UpgradeDecorationItemLevelBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<UpgradeDecorationItemLevelBlueprint> kBlueprintReader{
      "UpgradeDecorationItemLevel", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// "StackableItemData": items the player holds in numbers (foods): what one
// unit is worth, the most the player can hold and the starting amount.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct StackableItemDataRecord {
  std::string Id;
  float ItemValue = 0.0F;  // hunger one unit fills
  std::int32_t MaxAmount = 0;
  std::int32_t DefaultInitAmount = 0;

  static void Describe(corbelin::blueprint::RecordSchema<StackableItemDataRecord>& s) {
    s.Field("Id", &StackableItemDataRecord::Id)
        .Field("ItemValue", &StackableItemDataRecord::ItemValue)
        .Field("MaxAmount", &StackableItemDataRecord::MaxAmount)
        .Field("DefaultInitAmount", &StackableItemDataRecord::DefaultInitAmount);
  }
};

class StackableItemDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, StackableItemDataRecord> {
 public:
  StackableItemDataBlueprint();
  ~StackableItemDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<StackableItemDataBlueprint> kBlueprintReader{
      "StackableItemData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

/*
 * Pairs each item id with an unlock rule made of two parts, a kind and a number, where the number
 * has to be read together with the kind.
 */
#pragma once
// "StackableIShopItemData": how a locked stackable item (a food) is
// unlocked; with Progression, UnlockValue is the cat's age in months.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "halvane/models/elements/unlock_type.h"

namespace pellucor {

struct StackableIShopItemDataRecord {
  std::string Id;
  // None is the value before a row is read; the halvane:: prefix keeps the type distinct from the
  // member of the same name.
  halvane::UnlockType UnlockType = halvane::UnlockType::None;
  // With Progression, a value of 18 stands for a cat one and a half years old.
  std::int32_t UnlockValue = 0;

  static void Describe(corbelin::blueprint::RecordSchema<StackableIShopItemDataRecord>& s) {
    s.Field("Id", &StackableIShopItemDataRecord::Id)
        .Field("UnlockType", &StackableIShopItemDataRecord::UnlockType)
        .Field("UnlockValue", &StackableIShopItemDataRecord::UnlockValue);
  }
};

class StackableIShopItemDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, StackableIShopItemDataRecord> {
 public:
  StackableIShopItemDataBlueprint();
  ~StackableIShopItemDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<StackableIShopItemDataBlueprint> kBlueprintReader{
      "StackableIShopItemData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// The item table "HalvaneItem": every item a player can own, by id.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneItemRecord {
  std::string Id;
  std::string Name;
  std::string Description;
  std::string ImageAddress;  // asset key of the item's picture
  std::string Category;      // item category id
  // Owned from the start; the category's fallback choice.
  bool IsDefaultItem = false;

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneItemRecord>& s) {
    s.Field("Id", &HalvaneItemRecord::Id)
        .Field("Name", &HalvaneItemRecord::Name)
        .Field("Description", &HalvaneItemRecord::Description)
        .Field("ImageAddress", &HalvaneItemRecord::ImageAddress)
        .Field("Category", &HalvaneItemRecord::Category)
        .Field("IsDefaultItem", &HalvaneItemRecord::IsDefaultItem);
  }
};

class HalvaneItemBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneItemRecord> {
 public:
  HalvaneItemBlueprint();
  ~HalvaneItemBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneItemBlueprint> kBlueprintReader{
      "HalvaneItem", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

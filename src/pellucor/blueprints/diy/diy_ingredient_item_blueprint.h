#pragma once
// "DIY/DIYIngredientItem": the ingredients of the DIY cooking mode.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "halvane/models/elements/unlock_type.h"

namespace pellucor {

struct DIYIngredientItemRecord {
  std::string Id;
  float PercentPerFrame = 0.0F;  // pour progress per pour tick
  std::string Category;          // a DIYItemCategory value
  std::string ImageAddressable;  // sprite asset key
  std::string ModelAddressable;  // pour object asset key
  halvane::UnlockType UnlockType = halvane::UnlockType::None;  // Ads: a rewarded ad at each pick

  static void Describe(corbelin::blueprint::RecordSchema<DIYIngredientItemRecord>& s) {
    s.Field("Id", &DIYIngredientItemRecord::Id)
        .Field("PercentPerFrame", &DIYIngredientItemRecord::PercentPerFrame)
        .Field("Category", &DIYIngredientItemRecord::Category)
        .Field("ImageAddressable", &DIYIngredientItemRecord::ImageAddressable)
        .Field("ModelAddressable", &DIYIngredientItemRecord::ModelAddressable)
        .Field("UnlockType", &DIYIngredientItemRecord::UnlockType);
  }
};

class DIYIngredientItemBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, DIYIngredientItemRecord> {
 public:
  DIYIngredientItemBlueprint();
  ~DIYIngredientItemBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<DIYIngredientItemBlueprint> kBlueprintReader{
      "DIY/DIYIngredientItem", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

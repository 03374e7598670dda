#pragma once
// "UpgradeDecorationCategory": the home's decoration slots, in screen order;
// each Id is an item category of the template's item table.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct UpgradeDecorationCategoryRecord {
  std::string Id;    // item category, also the localization entry of its title
  std::string Icon;  // sprite asset key

  static void Describe(corbelin::blueprint::RecordSchema<UpgradeDecorationCategoryRecord>& s) {
    s.Field("Id", &UpgradeDecorationCategoryRecord::Id).Field("Icon", &UpgradeDecorationCategoryRecord::Icon);
  }
};

class UpgradeDecorationCategoryBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, UpgradeDecorationCategoryRecord> {
 public:
  UpgradeDecorationCategoryBlueprint();
  ~UpgradeDecorationCategoryBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<UpgradeDecorationCategoryBlueprint> kBlueprintReader{
      "UpgradeDecorationCategory", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

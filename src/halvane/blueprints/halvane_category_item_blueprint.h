/*
 * Binds each row of the table to a record of three strings, keyed by a string. The record's
 * Describe gives the field bindings and the blueprint's kBlueprintReader gives the table name.
 */
#pragma once
// The item category table "HalvaneCategoryItem": the collection screen's tabs.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneCategoryItemRecord {
  std::string Id;
  std::string Icon;  // asset key
  std::string Title;

  // The quoted names are separate from the members, so renaming a member in code leaves its
  // binding to the table unchanged.
  static void Describe(corbelin::blueprint::RecordSchema<HalvaneCategoryItemRecord>& s) {
    s.Field("Id", &HalvaneCategoryItemRecord::Id)
        .Field("Icon", &HalvaneCategoryItemRecord::Icon)
        .Field("Title", &HalvaneCategoryItemRecord::Title);
  }
};

class HalvaneCategoryItemBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneCategoryItemRecord> {
 public:
  HalvaneCategoryItemBlueprint();
  ~HalvaneCategoryItemBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneCategoryItemBlueprint> kBlueprintReader{
      "HalvaneCategoryItem", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

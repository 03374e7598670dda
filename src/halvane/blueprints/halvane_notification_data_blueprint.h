/*
 * Declares the row type of a text table and its reader, with Describe tying each column name to
 * the member that receives its cell.
 */
#pragma once
// The notification texts "HalvaneNotificationData".

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneNotificationDataRecord {
  std::string Id;
  std::string Title;
  std::string Body;          // may hold tokens in braces, such as "{user_name}"
  bool RandomAble = false;  // may be picked for "Random"

  // The strings must match the table's column names, and a new member becomes part of the schema
  // only through its own Field call.
  static void Describe(corbelin::blueprint::RecordSchema<HalvaneNotificationDataRecord>& s) {
    s.Field("Id", &HalvaneNotificationDataRecord::Id)
        .Field("Title", &HalvaneNotificationDataRecord::Title)
        .Field("Body", &HalvaneNotificationDataRecord::Body)
        .Field("RandomAble", &HalvaneNotificationDataRecord::RandomAble);
  }
};

class HalvaneNotificationDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneNotificationDataRecord> {
 public:
  // Both are defaulted in template_blueprints.cpp, so code that builds this table must link that
  // source.
  HalvaneNotificationDataBlueprint();
  ~HalvaneNotificationDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneNotificationDataBlueprint> kBlueprintReader{
      "HalvaneNotificationData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

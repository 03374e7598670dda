#pragma once
// The local notification table "HalvaneNotification": one scheduled
// notification per row.

#include <string>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneNotificationRecord {
  std::string Id;
  // Two hours: scheduled only when the fire time's hour lies strictly between.
  std::vector<int> HourRangeShow;
  // Hours, minutes, seconds of the delay from now.
  std::vector<int> TimeToShow;
  bool RandomAble = false;  // only these rows are scheduled
  // An id of HalvaneNotificationDataBlueprint, or "Random".
  std::string Title;
  std::string Body;

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneNotificationRecord>& s) {
    s.Field("Id", &HalvaneNotificationRecord::Id)
        .Field("HourRangeShow", &HalvaneNotificationRecord::HourRangeShow)
        .Field("TimeToShow", &HalvaneNotificationRecord::TimeToShow)
        .Field("RandomAble", &HalvaneNotificationRecord::RandomAble)
        .Field("Title", &HalvaneNotificationRecord::Title)
        .Field("Body", &HalvaneNotificationRecord::Body);
  }
};

class HalvaneNotificationBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneNotificationRecord> {
 public:
  HalvaneNotificationBlueprint();
  ~HalvaneNotificationBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneNotificationBlueprint> kBlueprintReader{
      "HalvaneNotification", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

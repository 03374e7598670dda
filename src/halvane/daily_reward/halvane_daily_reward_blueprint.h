#pragma once
// The daily-reward calendar "HalvaneDailyReward": one row per day, numbered
// 1 to N without gaps, each with its pack picture or its list of rewards
// (the rows after the day's row, with an empty "Day" cell).

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

// One reward of a day.
struct HalvaneRewardRecord {
  std::string RewardId;  // a currency id, or an item id
  int RewardValue = 0;   // amount of currency; ignored for an item
  std::string RewardImage;  // icon sprite key; empty hides the icon
  std::optional<glm::vec2> Position;  // icon's anchored position; empty leaves it
  std::optional<glm::vec2> Size;      // icon's size; empty leaves it
  bool SpoilReward = false;  // shown instead of the lock while the day is locked
  bool ShowValue = false;    // shows the amount text

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneRewardRecord>& s) {
    s.Field("RewardId", &HalvaneRewardRecord::RewardId)
        .Field("RewardValue", &HalvaneRewardRecord::RewardValue)
        .Field("RewardImage", &HalvaneRewardRecord::RewardImage)
        .Field("Position", &HalvaneRewardRecord::Position)
        .Field("Size", &HalvaneRewardRecord::Size)
        .Field("SpoilReward", &HalvaneRewardRecord::SpoilReward)
        .Field("ShowValue", &HalvaneRewardRecord::ShowValue);
  }
};

struct HalvaneDailyRewardRecord {
  int Day = 0;
  std::string PackImage;  // picture of the whole pack; empty lists the rewards
  corbelin::blueprint::BlueprintByRow<std::string, HalvaneRewardRecord> Reward;

  static constexpr std::string_view kCsvHeaderKey = "Day";
  static void Describe(corbelin::blueprint::RecordSchema<HalvaneDailyRewardRecord>& s) {
    s.Field("Day", &HalvaneDailyRewardRecord::Day)
        .Field("PackImage", &HalvaneDailyRewardRecord::PackImage)
        .Field("Reward", &HalvaneDailyRewardRecord::Reward);
  }
};

class HalvaneDailyRewardBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<int, HalvaneDailyRewardRecord> {
 public:
  HalvaneDailyRewardBlueprint();
  ~HalvaneDailyRewardBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneDailyRewardBlueprint> kBlueprintReader{
      "HalvaneDailyReward", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

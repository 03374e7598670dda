/*
 * Declares a table of daily-reward looks with one nested table: a day's row carries its colours,
 * sprite and mask setting, and under it a row for each reward with its display flags. The two
 * Describe functions bind column names to fields, the outer one taking in the nested table as a
 * field like the others.
 */
#pragma once
// "DailyRewardCustomViewData": the game's look of each daily-reward day
// (colours, sprite) and how each reward of the day is shown.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "platform/core/color.h"

namespace pellucor {

// Both flags start as false, so a fresh record asks for neither the raw image nor the claim popup.
struct RewardItemCustomViewDataRecord {
  std::string RewardId;  // a reward id of the template's daily reward
  bool ShowRawImage = false;
  bool ShowClaimPopup = false;

  static void Describe(corbelin::blueprint::RecordSchema<RewardItemCustomViewDataRecord>& s) {
    s.Field("RewardId", &RewardItemCustomViewDataRecord::RewardId)
        .Field("ShowRawImage", &RewardItemCustomViewDataRecord::ShowRawImage)
        .Field("ShowClaimPopup", &RewardItemCustomViewDataRecord::ShowClaimPopup);
  }
};

// Colour cells are read by the ColorConverter the project context registers.
struct DailyRewardCustomViewDataRecord {
  std::int32_t Day = 0;
  // A cell the converter can't read becomes transparent black without an error, so a misspelt
  // colour name shows up as a part that can't be seen, not as a failed load.
  platform::Color BgColor;
  platform::Color BgShadowColor;
  platform::Color MaskColor;
  std::string CustomSprite;  // sprite asset key
  float MaskPixelPerUnit = 0.0F;
  // Nested under the day, so the same reward id can be shown one way on one day and differently on
  // another.
  corbelin::blueprint::BlueprintByRow<std::string, RewardItemCustomViewDataRecord> RewardItems;

  static void Describe(corbelin::blueprint::RecordSchema<DailyRewardCustomViewDataRecord>& s) {
    s.Field("Day", &DailyRewardCustomViewDataRecord::Day)
        .Field("BgColor", &DailyRewardCustomViewDataRecord::BgColor)
        .Field("BgShadowColor", &DailyRewardCustomViewDataRecord::BgShadowColor)
        .Field("MaskColor", &DailyRewardCustomViewDataRecord::MaskColor)
        .Field("CustomSprite", &DailyRewardCustomViewDataRecord::CustomSprite)
        .Field("MaskPixelPerUnit", &DailyRewardCustomViewDataRecord::MaskPixelPerUnit)
        .Field("RewardItems", &DailyRewardCustomViewDataRecord::RewardItems);
  }
};

// The integer key has the type of Day, while the nested reward rows are keyed by string, like
// RewardId.
class DailyRewardCustomViewDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::int32_t, DailyRewardCustomViewDataRecord> {
 public:
  DailyRewardCustomViewDataBlueprint();
  ~DailyRewardCustomViewDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<DailyRewardCustomViewDataBlueprint> kBlueprintReader{
      "DailyRewardCustomViewData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// "GameplayMiscParam": the game's one tuning sheet, one member per row
// (member name in the first cell, value in the second).

#include <cstdint>
#include <map>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

class GameplayMiscParamBlueprint : public corbelin::blueprint::GenericBlueprintReaderByCol<GameplayMiscParamBlueprint> {
 public:
  GameplayMiscParamBlueprint();
  ~GameplayMiscParamBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<GameplayMiscParamBlueprint> kBlueprintReader{
      "GameplayMiscParam", true, corbelin::blueprint::BlueprintScope::Both};
  static constexpr std::string_view kCsvHeaderKey = "Id";

  float MaxTovrelleStat = 0.0F;              // top of the life-point bars
  std::int32_t MonthToAdd = 0;               // months per feed-the-cat level
  std::int32_t LifeStatToAdd = 0;            // life points per cut-scene ending
  std::int32_t FlyRewardAmount = 0;          // coins of the fly-reward bubble
  float FlyRewardSpeed = 0.0F;
  std::int32_t MaxTimeFlyRewardShowMiss = 0; // skipped chances before the bubble shows anyway
  std::int32_t TotalHoursToCollectPiggyBank = 0;
  std::int32_t PiggyBankCapacity = 0;        // coins in a full piggy bank
  std::vector<std::int32_t> LevelShowRatingPopup;
  std::vector<std::int32_t> AgeShowDecorGift;  // cat ages in months
  std::int32_t DIYAmountStep = 0;
  std::map<std::int32_t, std::int32_t> StarToCurrencyReward;  // stars to coins
  float MixProgressPerFrame = 0.0F;
  float CatDanceTime = 0.0F;  // seconds

  static void Describe(corbelin::blueprint::RecordSchema<GameplayMiscParamBlueprint>& s) {
    using P = GameplayMiscParamBlueprint;
    s.Field("MaxTovrelleStat", &P::MaxTovrelleStat)
        .Field("MonthToAdd", &P::MonthToAdd)
        .Field("LifeStatToAdd", &P::LifeStatToAdd)
        .Field("FlyRewardAmount", &P::FlyRewardAmount)
        .Field("FlyRewardSpeed", &P::FlyRewardSpeed)
        .Field("MaxTimeFlyRewardShowMiss", &P::MaxTimeFlyRewardShowMiss)
        .Field("TotalHoursToCollectPiggyBank", &P::TotalHoursToCollectPiggyBank)
        .Field("PiggyBankCapacity", &P::PiggyBankCapacity)
        .Field("LevelShowRatingPopup", &P::LevelShowRatingPopup)
        .Field("AgeShowDecorGift", &P::AgeShowDecorGift)
        .Field("DIYAmountStep", &P::DIYAmountStep)
        .Field("StarToCurrencyReward", &P::StarToCurrencyReward)
        .Field("MixProgressPerFrame", &P::MixProgressPerFrame)
        .Field("CatDanceTime", &P::CatDanceTime);
  }
};

}  // namespace pellucor

#pragma once
// The template's tutorial conditions: a level reached, an exact number of
// losses, and a currency balance compared with a value.

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "halvane/ftue/ftue_condition.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "halvane/models/controllers/halvane_level_data_controller.h"
#include "platform/di/inject.h"

namespace halvane {

struct FTUEPassedLevelConditionModel {
  int Level = 0;
};
void from_json(const nlohmann::json& json, FTUEPassedLevelConditionModel& model);

struct FTUELoseCountModel {
  int Count = 0;
};
void from_json(const nlohmann::json& json, FTUELoseCountModel& model);

struct FTUEEnoughCurrencyContidionModel {
  std::string Condition;  // a HalvaneFTUEHelper::FTUECondition name
  std::string Id;         // currency id
  int Value = 0;
};
void from_json(const nlohmann::json& json, FTUEEnoughCurrencyContidionModel& model);

// Passes once the current level is at least Level.
class FTUEPassedLevelCondition final : public FtueCondition<FTUEPassedLevelConditionModel> {
 public:
  using Inject = platform::Inject<HalvaneLevelDataController>;
  explicit FTUEPassedLevelCondition(std::shared_ptr<HalvaneLevelDataController> levels) : levels_(std::move(levels)) {}

  using FtueCondition<FTUEPassedLevelConditionModel>::IsPassedCondition;
  std::string Id() const override { return "passed_level"; }
  bool IsPassedCondition(const FTUEPassedLevelConditionModel& model) override;

 private:
  std::shared_ptr<HalvaneLevelDataController> levels_;
};

// Passes while the losses over all levels are exactly Count.
class FTUELoseCountCondition final : public FtueCondition<FTUELoseCountModel> {
 public:
  using Inject = platform::Inject<HalvaneLevelDataController>;
  explicit FTUELoseCountCondition(std::shared_ptr<HalvaneLevelDataController> levels) : levels_(std::move(levels)) {}

  using FtueCondition<FTUELoseCountModel>::IsPassedCondition;
  std::string Id() const override { return "lose_count"; }
  bool IsPassedCondition(const FTUELoseCountModel& model) override;

 private:
  std::shared_ptr<HalvaneLevelDataController> levels_;
};

// Passes when the balance of currency Id compared with Value by Condition
// holds; an unknown comparison throws ArgumentOutOfRangeError.
class FTUEEnoughCurrencyCondition final : public FtueCondition<FTUEEnoughCurrencyContidionModel> {
 public:
  using Inject = platform::Inject<HalvaneInventoryDataController>;
  explicit FTUEEnoughCurrencyCondition(std::shared_ptr<HalvaneInventoryDataController> inventory)
      : inventory_(std::move(inventory)) {}

  using FtueCondition<FTUEEnoughCurrencyContidionModel>::IsPassedCondition;
  std::string Id() const override { return "enough_currency"; }
  bool IsPassedCondition(const FTUEEnoughCurrencyContidionModel& model) override;

 private:
  std::shared_ptr<HalvaneInventoryDataController> inventory_;
};

}  // namespace halvane

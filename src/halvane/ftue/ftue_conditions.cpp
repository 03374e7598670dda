#include "halvane/ftue/ftue_conditions.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/errors.h"
#include "halvane/ftue/halvane_ftue_helper.h"
#include "platform/json/json_members.h"

namespace halvane {

void from_json(const nlohmann::json& json, FTUEPassedLevelConditionModel& model) {
  platform::RequireObject(json, "FTUEPassedLevelConditionModel");
  platform::ReadIfPresent(json, "Level", model.Level);
}

void from_json(const nlohmann::json& json, FTUELoseCountModel& model) {
  platform::RequireObject(json, "FTUELoseCountModel");
  platform::ReadIfPresent(json, "Count", model.Count);
}

void from_json(const nlohmann::json& json, FTUEEnoughCurrencyContidionModel& model) {
  platform::RequireObject(json, "FTUEEnoughCurrencyContidionModel");
  platform::ReadIfPresent(json, "Condition", model.Condition);
  platform::ReadIfPresent(json, "Id", model.Id);
  platform::ReadIfPresent(json, "Value", model.Value);
}

bool FTUEPassedLevelCondition::IsPassedCondition(const FTUEPassedLevelConditionModel& model) {
  return levels_->CurrentLevel() >= model.Level;
}

bool FTUELoseCountCondition::IsPassedCondition(const FTUELoseCountModel& model) {
  return levels_->TotalLose() == model.Count;
}

bool FTUEEnoughCurrencyCondition::IsPassedCondition(const FTUEEnoughCurrencyContidionModel& model) {
  return HalvaneFTUEHelper::CompareIntWithCondition(inventory_->GetCurrencyValue(model.Id), model.Value,
                                                     model.Condition);
}

// [SECTION] comparisons

namespace {

template <class T, class Equal, class NotEqual>
bool Compare(T left, T right, const std::string& condition, Equal equal, NotEqual notEqual) {
  using C = HalvaneFTUEHelper::FTUECondition;
  if (condition == C::Equal) return equal(left, right);
  if (condition == C::NotEqual) return notEqual(left, right);
  if (condition == C::Higher) return left > right;
  if (condition == C::Lower) return left < right;
  if (condition == C::HighEqual) return left >= right;
  if (condition == C::LowEqual) return left <= right;
  throw corbelin::ArgumentOutOfRangeError("condition", condition);
}

}  // namespace

bool HalvaneFTUEHelper::CompareIntWithCondition(int left, int right, const std::string& condition) {
  return Compare(
      left, right, condition, [](int a, int b) { return a == b; }, [](int a, int b) { return a != b; });
}

bool HalvaneFTUEHelper::CompareFloatWithCondition(float left, float right, const std::string& condition) {
  // Against the smallest positive float: equal only when exactly equal.
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  return Compare(
      left, right, condition, [](float a, float b) { return std::fabs(a - b) < kTiny; },
      [](float a, float b) { return std::fabs(a - b) > kTiny; });
}

}  // namespace halvane

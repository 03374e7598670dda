/*
 * Converts the finished-step record to and from JSON, marks a step finished together with the
 * steps before it, and turns the condition text of a step into a list.
 */
#include "halvane/ftue/halvane_ftue_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "halvane/ftue/halvane_ftue_data_controller.h"
#include "platform/json/json_members.h"

namespace halvane {

void to_json(nlohmann::json& json, const HalvaneFTUEData& value) {
  json = nlohmann::json{{"FinishedStep", value.FinishedStep}, {"CurrentStep", value.CurrentStep}};
}

void from_json(const nlohmann::json& json, HalvaneFTUEData& value) {
  platform::RequireObject(json, "HalvaneFTUEData");
  platform::ReadIfPresent(json, "FinishedStep", value.FinishedStep);
  platform::ReadIfPresent(json, "CurrentStep", value.CurrentStep);
}

bool HalvaneFTUEDataController::IsFinishedStep(const std::string& stepId) const {
  const auto& finished = record_->FinishedStep;
  return std::find(finished.begin(), finished.end(), stepId) != finished.end();
}

void HalvaneFTUEDataController::CompleteStep(const std::string& stepId) {
  // Walked with a list of pending steps rather than by recursion, so a long
  // chain cannot exhaust the stack; the order is that of the recursion.
  std::vector<std::string> pending{stepId};
  while (!pending.empty()) {
    const std::string id = std::move(pending.back());
    pending.pop_back();
    if (IsFinishedStep(id)) continue;
    // Marked before its previous steps are read, so a chain that leads back to this id meets the
    // check above and stops.
    record_->FinishedStep.push_back(id);
    const std::vector<std::string>& previous = steps_->GetDataById(id).PreviousSteps;
    // Pushed in reverse because the list is popped from the back: for {A, B} it ends in B, A, so A
    // and its own previous steps are done before B.
    pending.insert(pending.end(), previous.rbegin(), previous.rend());
  }
}

std::optional<std::vector<RequireCondition>> HalvaneFTUERecord::GetRequireCondition() const {
  // Empty text gives no list, while "[]" gives an empty one; IsFTUEActiveAble lets both pass.
  if (RequireCondition.empty()) return std::nullopt;
  const nlohmann::json list = nlohmann::json::parse(RequireCondition);
  if (!list.is_array()) throw nlohmann::json::type_error::create(302, "RequireCondition is not a JSON list", &list);
  std::vector<halvane::RequireCondition> conditions;
  for (const nlohmann::json& item : list) {
    halvane::RequireCondition condition;
    // A missing key gives an empty string; an item that is not an object, or a value that is not a
    // string, throws.
    condition.RequireId = item.value("RequireId", std::string());
    condition.ConditionDetail = item.value("ConditionDetail", std::string());
    conditions.push_back(std::move(condition));
  }
  return conditions;
}

}  // namespace halvane

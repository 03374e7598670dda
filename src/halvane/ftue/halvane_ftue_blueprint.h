#pragma once
// The tutorial step table "HalvaneFTUE": per step the screen it belongs to,
// the steps and conditions it waits for, the button it highlights and how
// the hand points at it.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

// One condition of a step: the id of a condition kind and the JSON text of
// that kind's model.
struct RequireCondition {
  std::string RequireId;
  std::string ConditionDetail;
};

struct HalvaneFTUERecord {
  std::string Id;
  bool EnableTrigger = false;  // shown by the screen-show listener
  std::string NextStepId;      // triggered when this one finishes
  std::vector<std::string> PreviousSteps;           // finished together with this one
  std::string ScreenLocation;                       // class name of the step's screen presenter
  std::vector<std::string> RequireTriggerComplete;  // must all be finished first
  std::string RequireCondition;                     // JSON list of conditions
  // "Button", "ScreenPresenter|Button" or "RootUICanvas|Button"; empty: no highlight.
  std::string HighLightPath;
  bool ButtonCanClick = false;  // the highlighted button itself completes the step
  float Radius = 0.0F;
  std::string HandAnchor;
  glm::vec3 HandRotation{0.0F};
  glm::vec2 HandSizeDelta{0.0F};

  // The conditions of RequireCondition; none for an empty cell. Text that is
  // not a JSON list of {RequireId, ConditionDetail} objects throws the JSON
  // reader's error.
  std::optional<std::vector<halvane::RequireCondition>> GetRequireCondition() const;

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneFTUERecord>& s) {
    s.Field("Id", &HalvaneFTUERecord::Id)
        .Field("EnableTrigger", &HalvaneFTUERecord::EnableTrigger)
        .Field("NextStepId", &HalvaneFTUERecord::NextStepId)
        .Field("PreviousSteps", &HalvaneFTUERecord::PreviousSteps)
        .Field("ScreenLocation", &HalvaneFTUERecord::ScreenLocation)
        .Field("RequireTriggerComplete", &HalvaneFTUERecord::RequireTriggerComplete)
        .Field("RequireCondition", &HalvaneFTUERecord::RequireCondition)
        .Field("HighLightPath", &HalvaneFTUERecord::HighLightPath)
        .Field("ButtonCanClick", &HalvaneFTUERecord::ButtonCanClick)
        .Field("Radius", &HalvaneFTUERecord::Radius)
        .Field("HandAnchor", &HalvaneFTUERecord::HandAnchor)
        .Field("HandRotation", &HalvaneFTUERecord::HandRotation)
        .Field("HandSizeDelta", &HalvaneFTUERecord::HandSizeDelta);
  }
};

class HalvaneFTUEBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneFTUERecord> {
 public:
  HalvaneFTUEBlueprint();
  ~HalvaneFTUEBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneFTUEBlueprint> kBlueprintReader{
      "HalvaneFTUE", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

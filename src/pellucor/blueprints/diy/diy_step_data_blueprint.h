/*
 * Declares the recipe step table: a step type enum with its names for the converter side, a record
 * whose Describe binds columns to fields, and the blueprint class keyed by an integer, as Id is.
 */
#pragma once
// "DIY/DIYStepData": the steps of a DIY recipe, numbered from 1.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

enum class DIYStepType : std::int32_t { SelectIngredient = 0, MixIngredient = 1 };

}  // namespace pellucor

// Stands outside the namespace, hence the qualified enum name and the namespace reopened below. A
// new enumerator has to be added to this list as well as to the enum.
CORBELIN_ENUM_NAMES(pellucor::DIYStepType, SelectIngredient, MixIngredient)

namespace pellucor {

struct DIYStepDataRecord {
  std::int32_t Id = 0;  // step number
  DIYStepType StepType = DIYStepType::SelectIngredient;
  std::string Category;  // the ingredient category a select step offers

  static void Describe(corbelin::blueprint::RecordSchema<DIYStepDataRecord>& s) {
    s.Field("Id", &DIYStepDataRecord::Id)
        .Field("StepType", &DIYStepDataRecord::StepType)
        .Field("Category", &DIYStepDataRecord::Category);
  }
};

class DIYStepDataBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<std::int32_t, DIYStepDataRecord> {
 public:
  DIYStepDataBlueprint();
  ~DIYStepDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<DIYStepDataBlueprint> kBlueprintReader{
      "DIY/DIYStepData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

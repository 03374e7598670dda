/*
 * Describes a two-level table: a string key leads to a quiz group, and each group holds its own
 * nested question rows beside the result texts.
 */
#pragma once
// "QuestionData": quiz groups; the player's score (right answers) picks the
// result text.

#include <cstdint>
#include <map>
#include <string>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "pellucor/blueprints/question_data.h"

namespace pellucor {

struct QuestionDataRecord {
  std::string GroupId;
  // Scores are unique and kept in ascending order, as std::map keys are; the texts belong to the
  // group as a whole, not to a single question.
  std::map<std::int32_t, std::string> ScoreToResult;  // score to result text key
  corbelin::blueprint::BlueprintByRow<std::string, QuestionData> QuestionDatas;

  static void Describe(corbelin::blueprint::RecordSchema<QuestionDataRecord>& s) {
    // Each string is paired by hand with a member pointer, so renaming a member does not rename
    // its schema field.
    s.Field("GroupId", &QuestionDataRecord::GroupId)
        .Field("ScoreToResult", &QuestionDataRecord::ScoreToResult)
        .Field("QuestionDatas", &QuestionDataRecord::QuestionDatas);
  }
};

class QuestionDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, QuestionDataRecord> {
 public:
  QuestionDataBlueprint();
  ~QuestionDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<QuestionDataBlueprint> kBlueprintReader{
      "QuestionData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

/*
 * Declares a table with two nested tables in each row: a question group holds its results and its
 * questions side by side. Each record's Describe binds column names to fields, and the blueprint
 * class reads the groups keyed by a string.
 */
#pragma once
// "CharacterQuestionData": personal-question groups with their pools of
// right and wrong results.

#include <string>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "pellucor/blueprints/question_data.h"

namespace pellucor {

// Right and wrong results share one pool and are told apart by IsCorrect alone, which starts as
// false.
struct CharacterResultData {
  std::string ResultTitle;
  std::string ResultContent;
  bool IsCorrect = false;

  static void Describe(corbelin::blueprint::RecordSchema<CharacterResultData>& s) {
    s.Field("ResultTitle", &CharacterResultData::ResultTitle)
        .Field("ResultContent", &CharacterResultData::ResultContent)
        .Field("IsCorrect", &CharacterResultData::IsCorrect);
  }
};

struct CharacterQuestionDataRecord {
  std::string GroupId;
  // Both pools belong to the group; no field of this record links a result to a single question,
  // so a new result has to suit the group as a whole.
  corbelin::blueprint::BlueprintByRow<std::string, CharacterResultData> ResultDatas;
  corbelin::blueprint::BlueprintByRow<std::string, QuestionData> QuestionDatas;

  static void Describe(corbelin::blueprint::RecordSchema<CharacterQuestionDataRecord>& s) {
    s.Field("GroupId", &CharacterQuestionDataRecord::GroupId)
        .Field("ResultDatas", &CharacterQuestionDataRecord::ResultDatas)
        .Field("QuestionDatas", &CharacterQuestionDataRecord::QuestionDatas);
  }
};

class CharacterQuestionDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, CharacterQuestionDataRecord> {
 public:
  CharacterQuestionDataBlueprint();
  ~CharacterQuestionDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<CharacterQuestionDataBlueprint> kBlueprintReader{
      "CharacterQuestionData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

/*
 * Holds for each group two separate sets of nested rows, the questions and the possible results.
 * Nothing in a record links a result to an answer or a score, unlike the score map of
 * QuestionDataRecord.
 */
#pragma once
// "YesOrNoQuestionData": yes-or-no question groups with the results one of
// which is drawn at the end.

#include <string>

#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "pellucor/blueprints/question_data.h"

namespace pellucor {

// A nested row of ResultDatas, with a schema of its own because the outer record's Describe names
// only the whole set.
struct YesOrNoQuestionResult {
  std::string Key;
  std::string Result;  // localization entry key

  static void Describe(corbelin::blueprint::RecordSchema<YesOrNoQuestionResult>& s) {
    s.Field("Key", &YesOrNoQuestionResult::Key).Field("Result", &YesOrNoQuestionResult::Result);
  }
};

struct YesOrNoQuestionDataRecord {
  std::string GroupId;
  corbelin::blueprint::BlueprintByRow<std::string, QuestionData> QuestionDatas;
  // Has its own keys, independent of the question keys, so the number of results need not match
  // the number of questions: three questions with two results fit this shape.
  corbelin::blueprint::BlueprintByRow<std::string, YesOrNoQuestionResult> ResultDatas;

  static void Describe(corbelin::blueprint::RecordSchema<YesOrNoQuestionDataRecord>& s) {
    s.Field("GroupId", &YesOrNoQuestionDataRecord::GroupId)
        .Field("QuestionDatas", &YesOrNoQuestionDataRecord::QuestionDatas)
        .Field("ResultDatas", &YesOrNoQuestionDataRecord::ResultDatas);
  }
};

class YesOrNoQuestionDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, YesOrNoQuestionDataRecord> {
 public:
  YesOrNoQuestionDataBlueprint();
  ~YesOrNoQuestionDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<YesOrNoQuestionDataBlueprint> kBlueprintReader{
      "YesOrNoQuestionData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// "FtcLevelData": the feed-the-cat levels, keyed by level number: the cat's
// starting and target stats, the food texture and the question that ends
// the level.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

// Which question popup ends a feed-the-cat level.
enum class QuestionType : std::int32_t { None = 0, Question = 1, YesOrNoQuestion = 2, CharacterQuestion = 3 };

}  // namespace pellucor

CORBELIN_ENUM_NAMES(pellucor::QuestionType, None, Question, YesOrNoQuestion, CharacterQuestion)

namespace pellucor {

struct FtcLevelDataRecord {
  std::int32_t Id = 0;  // the level
  pellucor::QuestionType QuestionType = pellucor::QuestionType::None;
  std::string QuestionId;  // group id in the table of that question type
  float InitStarveStat = 0.0F;
  float MaxStarveStat = 0.0F;
  float InitDirtyStat = 0.0F;
  float MaxDirtyStat = 0.0F;
  std::string FoodTex;  // food texture asset key

  static void Describe(corbelin::blueprint::RecordSchema<FtcLevelDataRecord>& s) {
    s.Field("Id", &FtcLevelDataRecord::Id)
        .Field("QuestionType", &FtcLevelDataRecord::QuestionType)
        .Field("QuestionId", &FtcLevelDataRecord::QuestionId)
        .Field("InitStarveStat", &FtcLevelDataRecord::InitStarveStat)
        .Field("MaxStarveStat", &FtcLevelDataRecord::MaxStarveStat)
        .Field("InitDirtyStat", &FtcLevelDataRecord::InitDirtyStat)
        .Field("MaxDirtyStat", &FtcLevelDataRecord::MaxDirtyStat)
        .Field("FoodTex", &FtcLevelDataRecord::FoodTex);
  }
};

class FtcLevelDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::int32_t, FtcLevelDataRecord> {
 public:
  FtcLevelDataBlueprint();
  ~FtcLevelDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<FtcLevelDataBlueprint> kBlueprintReader{
      "FtcLevelData", true, corbelin::blueprint::BlueprintScope::Both};

  // The row of `level`; past the last level the table has, the row with the
  // highest level, so a player beyond the shipped levels keeps playing the
  // last one. A level missing below the highest one, or an empty table,
  // throws the table's missing-id error.
  const FtcLevelDataRecord& GetDataByIdOrLast(std::int32_t level) const;
  // The same row, or null where GetDataByIdOrLast throws.
  const FtcLevelDataRecord* TryGetDataByIdOrLast(std::int32_t level) const;
};

}  // namespace pellucor

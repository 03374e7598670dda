/*
 * Maps a cat's age to a scale factor: Describe binds the column names to the record's fields, and
 * the blueprint class ties the record to its table and integer key.
 */
#pragma once
// "CatAgeSizeData": the cat's size factor by age, rows in ascending age.

#include <cstdint>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct CatAgeSizeDataRecord {
  // The remainder of the division is dropped: 23 months count as 1, 24 as 2.
  std::int32_t Age = 0;  // whole years (the cat's months / 12)
  float ScaleFactor = 0.0F;

  static void Describe(corbelin::blueprint::RecordSchema<CatAgeSizeDataRecord>& s) {
    s.Field("Age", &CatAgeSizeDataRecord::Age).Field("ScaleFactor", &CatAgeSizeDataRecord::ScaleFactor);
  }
};

class CatAgeSizeDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::int32_t, CatAgeSizeDataRecord> {
 public:
  CatAgeSizeDataBlueprint();
  ~CatAgeSizeDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<CatAgeSizeDataBlueprint> kBlueprintReader{
      "CatAgeSizeData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// "CatSkinSuggestionPriority": the skins the home's skin gift may offer, by
// skin item id; lower priorities are offered first.

#include <cstdint>
#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct CatSkinSuggestionPriorityRecord {
  std::string Id;  // a "Cat Skin" item id
  std::int32_t Priority = 0;

  static void Describe(corbelin::blueprint::RecordSchema<CatSkinSuggestionPriorityRecord>& s) {
    s.Field("Id", &CatSkinSuggestionPriorityRecord::Id).Field("Priority", &CatSkinSuggestionPriorityRecord::Priority);
  }
};

class CatSkinSuggestionPriorityBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, CatSkinSuggestionPriorityRecord> {
 public:
  CatSkinSuggestionPriorityBlueprint();
  ~CatSkinSuggestionPriorityBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<CatSkinSuggestionPriorityBlueprint> kBlueprintReader{
      "CatSkinSuggestionPriority", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

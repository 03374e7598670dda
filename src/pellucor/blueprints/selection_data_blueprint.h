/*
 * Gives each choice list one record, in which a content type says how the strings of the list are
 * to be read.
 */
#pragma once
// "SelectionData": the choice lists of the adoption (texts, images or both).

#include <cstdint>
#include <string>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

enum class SelectionContentType : std::int32_t { Text = 0, Image = 1, Both = 2 };

}  // namespace pellucor

// Stands outside the namespace and so names the enum in full; an enumerator added above has to be
// listed here too for its name to be known.
CORBELIN_ENUM_NAMES(pellucor::SelectionContentType, Text, Image, Both)

namespace pellucor {

struct SelectionDataRecord {
  std::string Id;
  // The member shares its type's name, so the type is written with its namespace; unqualified, the
  // name would mean the member from here on.
  pellucor::SelectionContentType SelectionContentType = pellucor::SelectionContentType::Text;
  std::string Title;                       // localization entry key
  std::vector<std::string> ListSelection;  // text keys or image asset keys

  static void Describe(corbelin::blueprint::RecordSchema<SelectionDataRecord>& s) {
    s.Field("Id", &SelectionDataRecord::Id)
        .Field("SelectionContentType", &SelectionDataRecord::SelectionContentType)
        .Field("Title", &SelectionDataRecord::Title)
        .Field("ListSelection", &SelectionDataRecord::ListSelection);
  }
};

class SelectionDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, SelectionDataRecord> {
 public:
  SelectionDataBlueprint();
  ~SelectionDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<SelectionDataBlueprint> kBlueprintReader{
      "SelectionData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

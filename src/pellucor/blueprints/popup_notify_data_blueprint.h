#pragma once
// "PopupNotifyData": the notice popups by id (the NotifyId constants), with
// the localization keys of their title and text.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

struct NotifyDataRecord {
  std::string Id;
  std::string Title;    // localization entry key
  std::string Content;  // localization entry key

  static void Describe(corbelin::blueprint::RecordSchema<NotifyDataRecord>& s) {
    s.Field("Id", &NotifyDataRecord::Id).Field("Title", &NotifyDataRecord::Title).Field("Content", &NotifyDataRecord::Content);
  }
};

class PopupNotifyDataBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, NotifyDataRecord> {
 public:
  PopupNotifyDataBlueprint();
  ~PopupNotifyDataBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<PopupNotifyDataBlueprint> kBlueprintReader{
      "PopupNotifyData", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace pellucor

#pragma once
// "Mirravel/Gallery": the gallery pictures by id. A picture's assets are
// "Gallery_<id>" and "GalleryImage_<id>"; it unlocks once the player's
// coloring level is above UnlockAtLevel, or, without one, for a rewarded ad.

#include <optional>
#include <string>
#include <string_view>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace tintfold {

struct GalleryRecord {
  static constexpr std::string_view kCsvHeaderKey = "Id";

  int Id = 0;
  std::string Image;                  // read; nothing uses it
  std::optional<int> UnlockAtLevel;  // empty cell: none

  static void Describe(corbelin::blueprint::RecordSchema<GalleryRecord>& s) {
    s.Field("Id", &GalleryRecord::Id).Field("Image", &GalleryRecord::Image).Field("UnlockAtLevel", &GalleryRecord::UnlockAtLevel);
  }
};

class GalleryBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<int, GalleryRecord> {
 public:
  GalleryBlueprint();
  ~GalleryBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<GalleryBlueprint> kBlueprintReader{
      "Mirravel/Gallery", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace tintfold

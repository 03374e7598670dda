#pragma once
// "ZephlyTemplateRemoteConfig": a sheet with no members of its own, read in
// the loader's mode (resources or the downloaded archive); reading it sets
// nothing.

#include <string_view>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace pellucor {

class ZephlyTemplateRemoteConfigBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByCol<ZephlyTemplateRemoteConfigBlueprint> {
 public:
  ZephlyTemplateRemoteConfigBlueprint();
  ~ZephlyTemplateRemoteConfigBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<ZephlyTemplateRemoteConfigBlueprint> kBlueprintReader{
      "ZephlyTemplateRemoteConfig", false, corbelin::blueprint::BlueprintScope::Both};
  static constexpr std::string_view kCsvHeaderKey = "Key";

  static void Describe(corbelin::blueprint::RecordSchema<ZephlyTemplateRemoteConfigBlueprint>&) {}
};

}  // namespace pellucor

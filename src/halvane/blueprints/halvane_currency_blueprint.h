#pragma once
// The currency table "HalvaneCurrency".

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"

namespace halvane {

struct HalvaneCurrencyRecord {
  std::string Id;  // "Coin", ...
  std::string Name;
  std::string IconAddressable;  // asset key of the icon
  int Max = 0;                  // cap of a new balance of this currency
  std::string FlyingObject;     // asset key of one icon of the flying coins

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneCurrencyRecord>& s) {
    s.Field("Id", &HalvaneCurrencyRecord::Id)
        .Field("Name", &HalvaneCurrencyRecord::Name)
        .Field("IconAddressable", &HalvaneCurrencyRecord::IconAddressable)
        .Field("Max", &HalvaneCurrencyRecord::Max)
        .Field("FlyingObject", &HalvaneCurrencyRecord::FlyingObject);
  }
};

class HalvaneCurrencyBlueprint
    : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneCurrencyRecord> {
 public:
  HalvaneCurrencyBlueprint();
  ~HalvaneCurrencyBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneCurrencyBlueprint> kBlueprintReader{
      "HalvaneCurrency", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

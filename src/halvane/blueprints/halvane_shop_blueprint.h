#pragma once
// The price table "HalvaneShop": how the item of the same id is obtained.

#include <string>

#include "corbelin/blueprint/reader/blueprint_reader_attribute.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"
#include "corbelin/blueprint/reader/record_schema.h"
#include "halvane/models/elements/unlock_type.h"

namespace halvane {

struct HalvaneShopRecord {
  std::string Id;
  halvane::UnlockType UnlockType = halvane::UnlockType::None;
  std::string CurrencyID;  // the currency paid with
  // The amount of that currency, or with the Ads flag the rewarded ads to watch.
  int Price = 0;

  static void Describe(corbelin::blueprint::RecordSchema<HalvaneShopRecord>& s) {
    s.Field("Id", &HalvaneShopRecord::Id)
        .Field("UnlockType", &HalvaneShopRecord::UnlockType)
        .Field("CurrencyID", &HalvaneShopRecord::CurrencyID)
        .Field("Price", &HalvaneShopRecord::Price);
  }
};

class HalvaneShopBlueprint : public corbelin::blueprint::GenericBlueprintReaderByRow<std::string, HalvaneShopRecord> {
 public:
  HalvaneShopBlueprint();
  ~HalvaneShopBlueprint() override;
  static constexpr corbelin::blueprint::BlueprintReaderAttribute<HalvaneShopBlueprint> kBlueprintReader{
      "HalvaneShop", true, corbelin::blueprint::BlueprintScope::Both};
};

}  // namespace halvane

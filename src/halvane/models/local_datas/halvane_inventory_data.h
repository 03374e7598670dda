#pragma once
// The player's items and currencies, stored under "LD-HalvaneInventoryData".
// Owned by HalvaneInventoryDataController.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "halvane/models/elements/halvane_currency_data.h"
#include "halvane/models/elements/halvane_item_data.h"
#include "halvane/models/local_datas/i_halvane_local_data.h"

namespace halvane {

class HalvaneInventoryDataController;

// The maps are ordered by key: "map order" below and in the controller is
// key order, the same before and after a restart.
class HalvaneInventoryData : public corbelin::LocalData<HalvaneInventoryData>, public IHalvaneLocalData {
 public:
  static constexpr std::string_view kTypeName = "HalvaneInventoryData";
  using Controller = HalvaneInventoryDataController;
  platform::TypeId ControllerType() const override;

  // Item category id to the id of the item chosen in it.
  std::map<std::string, std::string> CategoryToChosenItem;
  std::map<std::string, std::shared_ptr<HalvaneItemData>> IDToItemData;
  std::map<std::string, std::shared_ptr<HalvaneCurrencyData>> IDToCurrencyData;
};

void to_json(nlohmann::json& json, const HalvaneInventoryData& value);
void from_json(const nlohmann::json& json, HalvaneInventoryData& value);

}  // namespace halvane

#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_inventory_data.h"

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/json/json_members.h"

namespace halvane {
namespace {

template <class T>
nlohmann::json WriteMap(const std::map<std::string, std::shared_ptr<T>>& map) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, element] : map) {
    if (element) json[key] = *element;
  }
  return json;
}

template <class T>
void ReadMap(const nlohmann::json& json, std::string_view name, std::map<std::string, std::shared_ptr<T>>& map) {
  auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  platform::RequireObject(*it, name);
  std::map<std::string, std::shared_ptr<T>> read;
  for (const auto& [key, element] : it->items()) read.emplace(key, std::make_shared<T>(element.template get<T>()));
  map = std::move(read);
}

}  // namespace

platform::TypeId HalvaneInventoryData::ControllerType() const {
  return platform::TypeIdOf<HalvaneInventoryDataController>();
}

void to_json(nlohmann::json& json, const HalvaneInventoryData& value) {
  json = nlohmann::json{{"CategoryToChosenItem", value.CategoryToChosenItem},
                        {"IDToItemData", WriteMap(value.IDToItemData)},
                        {"IDToCurrencyData", WriteMap(value.IDToCurrencyData)}};
}

void from_json(const nlohmann::json& json, HalvaneInventoryData& value) {
  platform::RequireObject(json, "HalvaneInventoryData");
  platform::ReadIfPresent(json, "CategoryToChosenItem", value.CategoryToChosenItem);
  ReadMap(json, "IDToItemData", value.IDToItemData);
  ReadMap(json, "IDToCurrencyData", value.IDToCurrencyData);
}

}  // namespace halvane

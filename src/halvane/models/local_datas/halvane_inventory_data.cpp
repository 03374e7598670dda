/*
 * Writes and reads the player's chosen items, item entries and currency entries. There are two
 * writers: to_json builds a JSON document, while StoredText writes the same text straight from the
 * members, so a change to the stored form has to be made in both. Reading goes through from_json
 * alone, which replaces each map as a whole.
 */
#include <nlohmann/json.hpp>
#include "halvane/models/local_datas/halvane_inventory_data.h"

#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/json/json_members.h"
#include "halvane/models/local_datas/record_texts.h"
#include "platform/json/json_text_writer.h"

namespace halvane {
namespace {

template <class T>
nlohmann::json WriteMap(const std::map<std::string, std::shared_ptr<T>>& map) {
  // Starts as an empty object because a default json value is null: a map without entries is
  // written as {} and not as null.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, element] : map) {
    // Null entries are left out, so they are gone after the next load.
    if (element) json[key] = *element;
  }
  return json;
}

template <class T>
void ReadMap(const nlohmann::json& json, std::string_view name, std::map<std::string, std::shared_ptr<T>>& map) {
  auto it = json.find(name);
  // A missing or null member leaves the record's map as it was.
  if (it == json.end() || it->is_null()) return;
  platform::RequireObject(*it, name);
  // Entries are collected in a separate map first, so an entry that fails to convert throws before
  // the record's own map has changed.
  std::map<std::string, std::shared_ptr<T>> read;
  for (const auto& [key, element] : it->items()) read.emplace(key, std::make_shared<T>(element.template get<T>()));
  map = std::move(read);
}

}  // namespace

platform::TypeId HalvaneInventoryData::ControllerType() const {
  return platform::TypeIdOf<HalvaneInventoryDataController>();
}

// Has to give exactly the text of to_json, so a new member goes in at its alphabetical place here,
// whatever its place in the initializer list there.
std::string StoredText(const HalvaneInventoryData& value) {
  // Members in key order, as nlohmann-json writes them.
  platform::JsonTextWriter out;
  out.BeginObject();
  out.Key("CategoryToChosenItem").BeginObject();
  for (const auto& [category, item] : value.CategoryToChosenItem) out.Member(category, item);
  out.EndObject();
  out.Key("IDToCurrencyData").BeginObject();
  for (const auto& [id, currency] : value.IDToCurrencyData) {
    // Skips null entries just as WriteMap does; otherwise the two texts would differ.
    if (!currency) continue;
    out.Key(id).BeginObject();
    out.Member("Id", currency->Id)
        .Member("MaxValue", currency->MaxValue)
        .Member("TotalEarned", currency->TotalEarned)
        .Member("Value", currency->Value);
    out.EndObject();
  }
  out.EndObject();
  out.Key("IDToItemData").BeginObject();
  for (const auto& [id, item] : value.IDToItemData) {
    if (!item) continue;
    out.Key(id).BeginObject();
    // The status is stored as its number, so renumbering the enum would change the meaning of
    // stored records.
    out.Member("CurrentStatus", static_cast<int>(item->CurrentStatus))
        .Member("Id", item->Id)
        .Member("RemainingAdsProgress", item->RemainingAdsProgress);
    out.EndObject();
  }
  out.EndObject();
  out.EndObject();
  return out.Take();
}

void to_json(nlohmann::json& json, const HalvaneInventoryData& value) {
  json = nlohmann::json{{"CategoryToChosenItem", value.CategoryToChosenItem},
                        {"IDToItemData", WriteMap(value.IDToItemData)},
                        {"IDToCurrencyData", WriteMap(value.IDToCurrencyData)}};
}

// The three maps are replaced one after another: if the currencies fail to convert, the chosen
// items and item entries have already been taken over.
void from_json(const nlohmann::json& json, HalvaneInventoryData& value) {
  platform::RequireObject(json, "HalvaneInventoryData");
  platform::ReadIfPresent(json, "CategoryToChosenItem", value.CategoryToChosenItem);
  ReadMap(json, "IDToItemData", value.IDToItemData);
  ReadMap(json, "IDToCurrencyData", value.IDToCurrencyData);
}

}  // namespace halvane

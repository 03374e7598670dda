/*
 * Copies the stackable item record and converts it to JSON and back. Only ids and amounts reach
 * the JSON, so loaded items start with null links and need StackableItemDataController::InitData
 * to connect them.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/stackable_item_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {

void StackableItemLocalData::CopyValuesFrom(const StackableItemLocalData& other) {
  IdToStackableItem.clear();
  for (const auto& [id, item] : other.IdToStackableItem) {
    // The item is new but its links are copied as pointers, so both copies refer to the same
    // template item and a status change shows in both.
    IdToStackableItem.emplace(id, item ? std::make_shared<StackableItemData>(*item) : nullptr);
  }
}

void to_json(nlohmann::json& json, const StackableItemData& value) {
  json = {{"Id", value.Id}, {"Amount", value.Amount}};
}

void from_json(const nlohmann::json& json, StackableItemData& value) {
  platform::RequireObject(json, "StackableItemData");
  platform::ReadIfPresent(json, "Id", value.Id);
  platform::ReadIfPresent(json, "Amount", value.Amount);
}

void to_json(nlohmann::json& json, const StackableItemLocalData& value) {
  // An empty object rather than null, so that loading a record saved without items clears the map
  // instead of returning early.
  nlohmann::json items = nlohmann::json::object();
  for (const auto& [id, item] : value.IdToStackableItem) {
    items[id] = item ? nlohmann::json(*item) : nlohmann::json(nullptr);
  }
  json = {{"IdToStackableItem", std::move(items)}};
}

void from_json(const nlohmann::json& json, StackableItemLocalData& value) {
  platform::RequireObject(json, "StackableItemLocalData");
  auto it = json.find("IdToStackableItem");
  if (it == json.end() || it->is_null()) return;
  platform::RequireObject(*it, "IdToStackableItem");
  value.IdToStackableItem.clear();
  for (const auto& [id, item] : it->items()) {
    if (item.is_null()) continue;
    auto data = std::make_shared<StackableItemData>(item.get<StackableItemData>());
    // The controller looks rows up by Id, so an item stored without one takes its key.
    if (data->Id.empty()) data->Id = id;
    value.IdToStackableItem.emplace(id, std::move(data));
  }
}

}  // namespace pellucor

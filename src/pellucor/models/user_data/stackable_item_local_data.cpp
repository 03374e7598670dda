#include "pellucor/models/user_data/stackable_item_local_data.h"

#include "pellucor/models/user_data/json_read.h"

namespace pellucor {

void StackableItemLocalData::CopyValuesFrom(const StackableItemLocalData& other) {
  IdToStackableItem.clear();
  for (const auto& [id, item] : other.IdToStackableItem) {
    IdToStackableItem.emplace(id, item ? std::make_shared<StackableItemData>(*item) : nullptr);
  }
}

void to_json(nlohmann::json& json, const StackableItemData& value) {
  json = {{"Id", value.Id}, {"Amount", value.Amount}};
}

void from_json(const nlohmann::json& json, StackableItemData& value) {
  json_read::RequireObject(json, "StackableItemData");
  json_read::IfPresent(json, "Id", value.Id);
  json_read::IfPresent(json, "Amount", value.Amount);
}

void to_json(nlohmann::json& json, const StackableItemLocalData& value) {
  nlohmann::json items = nlohmann::json::object();
  for (const auto& [id, item] : value.IdToStackableItem) {
    items[id] = item ? nlohmann::json(*item) : nlohmann::json(nullptr);
  }
  json = {{"IdToStackableItem", std::move(items)}};
}

void from_json(const nlohmann::json& json, StackableItemLocalData& value) {
  json_read::RequireObject(json, "StackableItemLocalData");
  auto it = json.find("IdToStackableItem");
  if (it == json.end() || it->is_null()) return;
  json_read::RequireObject(*it, "IdToStackableItem");
  value.IdToStackableItem.clear();
  for (const auto& [id, item] : it->items()) {
    if (item.is_null()) continue;
    auto data = std::make_shared<StackableItemData>(item.get<StackableItemData>());
    if (data->Id.empty()) data->Id = id;
    value.IdToStackableItem.emplace(id, std::move(data));
  }
}

}  // namespace pellucor

#include "pellucor/models/user_data/cat_local_data.h"

#include "pellucor/models/user_data/json_read.h"

namespace pellucor {

void CatLocalData::CopyValuesFrom(const CatLocalData& other) {
  CharacterIdToCatData.Clear();
  for (const auto& [id, cat] : other.CharacterIdToCatData) {
    CharacterIdToCatData.InsertOrAssign(id, cat ? std::make_shared<CatData>(*cat) : nullptr);
  }
}

void to_json(nlohmann::json& json, const CatStat& value) {
  json = {{"Months", value.Months}, {"Skin", value.Skin}, {"HellPoint", value.HellPoint},
          {"HeavenPoint", value.HeavenPoint}};
}

void from_json(const nlohmann::json& json, CatStat& value) {
  json_read::RequireObject(json, "CatStat");
  json_read::IfPresent(json, "Months", value.Months);
  json_read::IfPresent(json, "Skin", value.Skin);
  json_read::IfPresent(json, "HellPoint", value.HellPoint);
  json_read::IfPresent(json, "HeavenPoint", value.HeavenPoint);
}

void to_json(nlohmann::json& json, const FamilyData& value) { json = {{"Id", value.Id}, {"Name", value.Name}}; }

void from_json(const nlohmann::json& json, FamilyData& value) {
  json_read::RequireObject(json, "FamilyData");
  json_read::IfPresent(json, "Id", value.Id);
  json_read::IfPresent(json, "Name", value.Name);
}

void to_json(nlohmann::json& json, const CatData& value) {
  json = {{"Id", value.Id},
          {"FamilyData", value.FamilyData ? nlohmann::json(*value.FamilyData) : nlohmann::json(nullptr)},
          {"CatStat", value.CatStat},
          {"CatState", platform::EnumToJson(value.CatState)}};
}

void from_json(const nlohmann::json& json, CatData& value) {
  json_read::RequireObject(json, "CatData");
  json_read::IfPresent(json, "Id", value.Id);
  if (auto it = json.find("FamilyData"); it != json.end()) {
    if (it->is_null()) {
      value.FamilyData.reset();
    } else {
      value.FamilyData = it->get<FamilyData>();
    }
  }
  json_read::IfPresent(json, "CatStat", value.CatStat);
  json_read::IfPresent(json, "CatState", value.CatState);
}

void to_json(nlohmann::json& json, const CatLocalData& value) {
  nlohmann::json cats = nlohmann::json::object();
  for (const auto& [id, cat] : value.CharacterIdToCatData) {
    cats[id] = cat ? nlohmann::json(*cat) : nlohmann::json(nullptr);
  }
  json = {{"CharacterIdToCatData", std::move(cats)}};
}

void from_json(const nlohmann::json& json, CatLocalData& value) {
  json_read::RequireObject(json, "CatLocalData");
  auto it = json.find("CharacterIdToCatData");
  if (it == json.end() || it->is_null()) return;
  json_read::RequireObject(*it, "CharacterIdToCatData");
  value.CharacterIdToCatData.Clear();
  for (const auto& [id, cat] : it->items()) {
    if (cat.is_null()) continue;
    auto data = std::make_shared<CatData>(cat.get<CatData>());
    // The map's key names the cat; a stored cat without an id takes it.
    if (data->Id.empty()) data->Id = id;
    value.CharacterIdToCatData.InsertOrAssign(id, std::move(data));
  }
}

}  // namespace pellucor

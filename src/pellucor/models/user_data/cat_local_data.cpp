/*
 * Converts the cat record to JSON and back and makes deep copies of it. The conversions nest: the
 * record calls the CatData pair for its cats, which in turn uses the FamilyData and CatStat pairs.
 * A null cat pointer survives a copy and is written as JSON null, but loading drops it.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/cat_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {

void CatLocalData::CopyValuesFrom(const CatLocalData& other) {
  // The clear runs before the other record is read, so the two must be different objects.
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
  platform::RequireObject(json, "CatStat");
  platform::ReadIfPresent(json, "Months", value.Months);
  platform::ReadIfPresent(json, "Skin", value.Skin);
  platform::ReadIfPresent(json, "HellPoint", value.HellPoint);
  platform::ReadIfPresent(json, "HeavenPoint", value.HeavenPoint);
}

void to_json(nlohmann::json& json, const FamilyData& value) { json = {{"Id", value.Id}, {"Name", value.Name}}; }

void from_json(const nlohmann::json& json, FamilyData& value) {
  platform::RequireObject(json, "FamilyData");
  platform::ReadIfPresent(json, "Id", value.Id);
  platform::ReadIfPresent(json, "Name", value.Name);
}

void to_json(nlohmann::json& json, const CatData& value) {
  json = {{"Id", value.Id},
          {"FamilyData", value.FamilyData ? nlohmann::json(*value.FamilyData) : nlohmann::json(nullptr)},
          {"CatStat", value.CatStat},
          {"CatState", platform::EnumToJson(value.CatState)}};
}

void from_json(const nlohmann::json& json, CatData& value) {
  platform::RequireObject(json, "CatData");
  platform::ReadIfPresent(json, "Id", value.Id);
  // Three cases: no key leaves the present family alone, null removes it, and an object replaces
  // it as a whole.
  if (auto it = json.find("FamilyData"); it != json.end()) {
    if (it->is_null()) {
      value.FamilyData.reset();
    } else {
      value.FamilyData = it->get<FamilyData>();
    }
  }
  platform::ReadIfPresent(json, "CatStat", value.CatStat);
  platform::ReadIfPresent(json, "CatState", value.CatState);
}

void to_json(nlohmann::json& json, const CatLocalData& value) {
  // Starts as an empty object because a default JSON value is null. With no cats, {} makes a later
  // load empty the record, while null would make it return early and keep the old cats.
  nlohmann::json cats = nlohmann::json::object();
  for (const auto& [id, cat] : value.CharacterIdToCatData) {
    cats[id] = cat ? nlohmann::json(*cat) : nlohmann::json(nullptr);
  }
  json = {{"CharacterIdToCatData", std::move(cats)}};
}

void from_json(const nlohmann::json& json, CatLocalData& value) {
  platform::RequireObject(json, "CatLocalData");
  auto it = json.find("CharacterIdToCatData");
  if (it == json.end() || it->is_null()) return;
  // Checked before the clear, so a value rejected here leaves the present cats in place.
  platform::RequireObject(*it, "CharacterIdToCatData");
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

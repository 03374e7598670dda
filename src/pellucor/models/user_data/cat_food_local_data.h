#pragma once
// A food stock per food id, stored under "LD-CatFoodLocalData". Loaded and
// saved with the rest of the player data; the game's food stock lives in
// the stackable items, so nothing reads or writes this record.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "corbelin/utilities/user_data/i_local_data.h"

namespace pellucor {

struct FoodData {
  FoodData() = default;
  explicit FoodData(std::string id) : Id(std::move(id)) {}
  std::string Id;
  std::int32_t Amount = 3;

  friend bool operator==(const FoodData&, const FoodData&) = default;
};

class CatFoodLocalData : public corbelin::LocalData<CatFoodLocalData> {
 public:
  static constexpr std::string_view kTypeName = "CatFoodLocalData";
  std::map<std::string, FoodData> IDToFoodData;
};

void to_json(nlohmann::json& json, const FoodData& value);
void from_json(const nlohmann::json& json, FoodData& value);
void to_json(nlohmann::json& json, const CatFoodLocalData& value);
void from_json(const nlohmann::json& json, CatFoodLocalData& value);

}  // namespace pellucor

/*
 * Turns the food stock record into JSON and back. The JSON library picks these functions by
 * argument type, so the map inside CatFoodLocalData is converted entry by entry through the
 * FoodData pair, which must keep its signatures.
 */
#include <nlohmann/json.hpp>
#include "pellucor/models/user_data/cat_food_local_data.h"

#include "platform/json/json_members.h"

namespace pellucor {

void to_json(nlohmann::json& json, const FoodData& value) { json = {{"Id", value.Id}, {"Amount", value.Amount}}; }

void from_json(const nlohmann::json& json, FoodData& value) {
  platform::RequireObject(json, "FoodData");
  platform::ReadIfPresent(json, "Id", value.Id);
  platform::ReadIfPresent(json, "Amount", value.Amount);
}

void to_json(nlohmann::json& json, const CatFoodLocalData& value) {
  json = {{"IDToFoodData", value.IDToFoodData}};
}

void from_json(const nlohmann::json& json, CatFoodLocalData& value) {
  platform::RequireObject(json, "CatFoodLocalData");
  platform::ReadIfPresent(json, "IDToFoodData", value.IDToFoodData);
}

}  // namespace pellucor

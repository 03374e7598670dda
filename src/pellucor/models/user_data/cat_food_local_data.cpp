#include "pellucor/models/user_data/cat_food_local_data.h"

#include "pellucor/models/user_data/json_read.h"

namespace pellucor {

void to_json(nlohmann::json& json, const FoodData& value) { json = {{"Id", value.Id}, {"Amount", value.Amount}}; }

void from_json(const nlohmann::json& json, FoodData& value) {
  json_read::RequireObject(json, "FoodData");
  json_read::IfPresent(json, "Id", value.Id);
  json_read::IfPresent(json, "Amount", value.Amount);
}

void to_json(nlohmann::json& json, const CatFoodLocalData& value) {
  json = {{"IDToFoodData", value.IDToFoodData}};
}

void from_json(const nlohmann::json& json, CatFoodLocalData& value) {
  json_read::RequireObject(json, "CatFoodLocalData");
  json_read::IfPresent(json, "IDToFoodData", value.IDToFoodData);
}

}  // namespace pellucor

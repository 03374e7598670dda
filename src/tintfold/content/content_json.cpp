/*
 * Array elements are taken by position through the bounds-checked at(), because operator[] on a
 * const json does not check; size() guards the optional last number, z or alpha.
 */
#include "tintfold/content/content_json.h"

#include <nlohmann/json.hpp>

namespace tintfold::content {

glm::vec2 ReadVec2(const nlohmann::json& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }

glm::vec3 ReadVec3(const nlohmann::json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>(), json.size() > 2 ? json.at(2).get<float>() : 0.0F};
}

platform::Color ReadColor(const nlohmann::json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>(),
          json.size() > 3 ? json.at(3).get<float>() : 1.0F};
}

}  // namespace tintfold::content

#pragma once
// Readers of the small JSON shapes the coloring content files use: points
// as [x, y] or [x, y, z] arrays and colours as [r, g, b, a] arrays of 0..1
// floats (alpha may be left out: 1). Each throws nlohmann's type or range
// error on a value of another shape.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/color.h"

namespace tintfold::content {

glm::vec2 ReadVec2(const nlohmann::json& json);
// A missing z is 0.
glm::vec3 ReadVec3(const nlohmann::json& json);
platform::Color ReadColor(const nlohmann::json& json);

}  // namespace tintfold::content

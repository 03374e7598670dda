#pragma once
// The ending the player chose for a cut scene.

#include <cstdint>

#include "corbelin/blueprint/converter/enum_names.h"

namespace pellucor {

enum class CutSceneOption : std::int32_t { Good = 0, Bad = 1, Hybrid = 2 };

}  // namespace pellucor

CORBELIN_ENUM_NAMES(pellucor::CutSceneOption, Good, Bad, Hybrid)

#pragma once
// The home-hub features that open up with the player's progress. The names
// are stored as keys of the player's unlock flags and read from the
// "FeatureUnlockData" table, so they must not change.

#include <cstdint>

#include "corbelin/blueprint/converter/enum_names.h"

namespace pellucor {

enum class FeatureType : std::int32_t { Decoration = 0, SkinShop = 1, PiggyBank = 2, DIY = 3, Mirravel = 4 };

}  // namespace pellucor

CORBELIN_ENUM_NAMES(pellucor::FeatureType, Decoration, SkinShop, PiggyBank, DIY, Mirravel)

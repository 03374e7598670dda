#pragma once
// The ways an item can be obtained (a shop row's UnlockType) and the ways
// open to the player (the level record's UnlockedFeature), as bit flags.

#include <cstdint>

#include "corbelin/blueprint/converter/enum_names.h"

namespace halvane {

enum class UnlockType : std::int32_t {
  None = 0,
  SoftCurrency = 4,
  Ads = 8,
  Progression = 16,
  Gift = 32,
  DailyReward = 64,
  LuckySpin = 128,
  Shard = 512,
  All = -1,
  Default = 60,  // SoftCurrency | Ads | Progression | Gift
};

constexpr UnlockType operator|(UnlockType a, UnlockType b) {
  return static_cast<UnlockType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr UnlockType operator&(UnlockType a, UnlockType b) {
  return static_cast<UnlockType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when the two share at least one flag.
constexpr bool HasAnyFlag(UnlockType a, UnlockType b) { return (a & b) != UnlockType::None; }

}  // namespace halvane

CORBELIN_FLAGS_ENUM_NAMES(halvane::UnlockType, None, SoftCurrency, Ads, Progression, Gift, DailyReward, LuckySpin,
                          Shard, All, Default)

#pragma once
// The periods a best score is kept for, walked in this order wherever every
// period is handled.

#include <array>
#include <cstdint>
#include <string_view>

namespace halvane {

enum class HighScoreType : std::int32_t { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3, AllTime = 4 };

inline constexpr std::array<HighScoreType, 5> kHighScoreTypes = {HighScoreType::Daily, HighScoreType::Weekly,
                                                                 HighScoreType::Monthly, HighScoreType::Yearly,
                                                                 HighScoreType::AllTime};

// "Daily" ... "AllTime"; throws ArgumentOutOfRangeError ("type") for a
// value outside the five.
std::string_view HighScoreTypeName(HighScoreType type);

}  // namespace halvane

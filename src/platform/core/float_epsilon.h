#pragma once
// The engine's float epsilon: the smallest positive float. Tests against it
// ("within epsilon of the maximum") are all but exact comparisons.

#include <limits>

namespace platform {

inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

}  // namespace platform

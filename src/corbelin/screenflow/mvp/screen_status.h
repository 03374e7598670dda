#pragma once
// Where a screen or popup presenter is in its life; a presenter starts Closed.

#include <cstdint>

namespace corbelin {

enum class ScreenStatus : std::int32_t { Opened = 0, Closed = 1, Hide = 2, Destroyed = 3 };

}  // namespace corbelin

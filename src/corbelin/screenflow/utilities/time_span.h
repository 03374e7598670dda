#pragma once
// A signed duration in 100-nanosecond steps, the unit of the time texts and
// of the global countdown. Seconds, minutes and hours convert to it as they
// are.

#include <chrono>
#include <cstdint>
#include <ratio>

namespace corbelin {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace corbelin

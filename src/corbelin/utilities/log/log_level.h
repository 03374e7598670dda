#pragma once
// Severity of a log line. There is no member with the value 0.

#include <cstdint>

namespace corbelin {

enum class LogLevel : std::int32_t {
  LOG = 1,
  WARNING = 2,
  ERROR = 3,
  EXCEPTION = 4,
};

}  // namespace corbelin

#pragma once
// Compares a measured value (left) with a configured one (right) by the name
// of a comparison.

#include <string>

namespace halvane {

class HalvaneFTUEHelper {
 public:
  struct FTUECondition {
    static constexpr const char* Equal = "Equal";
    static constexpr const char* NotEqual = "NotEqual";
    static constexpr const char* Higher = "Higher";
    static constexpr const char* Lower = "Lower";
    static constexpr const char* HighEqual = "HighEqual";
    static constexpr const char* LowEqual = "LowEqual";
  };

  // Throw ArgumentOutOfRangeError ("condition") for a name outside the six.
  static bool CompareIntWithCondition(int left, int right, const std::string& condition);
  // Equal and NotEqual treat floats as equal only when exactly equal.
  static bool CompareFloatWithCondition(float left, float right, const std::string& condition);
};

}  // namespace halvane

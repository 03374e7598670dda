#pragma once
// Helpers on engine types.

#include "platform/core/color.h"

namespace corbelin {

class EngineExtension {
 public:
  // The same red, green and blue with the given alpha.
  static constexpr platform::Color CloneAndSetAlpha(platform::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
};

}  // namespace corbelin

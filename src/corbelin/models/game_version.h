#pragma once
// The build information shown by the version label.

#include <string_view>

namespace corbelin {

struct GameVersion {
  static constexpr std::string_view FullInfo = "v1.1.8 - Build: 447 - 02/15/2024 18:32:17";
};

}  // namespace corbelin

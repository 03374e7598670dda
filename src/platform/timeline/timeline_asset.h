#pragma once
// A timeline: authored animation content of a known length. Nothing is
// animated headless; a director only keeps time over it.

#include <string>

namespace platform {

struct TimelineAsset {
  std::string name;
  double duration = 0;  // seconds
};

}  // namespace platform

#pragma once
// The app-wide name of the scene the last scene switch went to. Empty until
// the first switch. The scene director writes it at the start of every switch,
// before the new scene has loaded (the loading screen writes it too, right
// before it announces its own switch), so ids formed during a load already
// name the new scene.

#include <string>

namespace corbelin {

class CurrentScene {
 public:
  // Publicly writable, as the switchers need.
  static inline std::string Name;
};

}  // namespace corbelin

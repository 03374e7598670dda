/*
 * Awake seeds the state and starts a polling loop that nobody awaits; it runs until OnDestroy
 * clears the flag they share. The loop updates the state and logs only when a reading differs from
 * the stored one.
 */
#include "corbelin/utilities/application/detect_rotate_orientation.h"

#include <memory>
#include <string>

#include "platform/core/log_console.h"
#include "platform/tasks/frame_awaiters.h"

namespace corbelin {

const char* DetectRotateOrientation::NameOf(platform::DeviceOrientation orientation) {
  using platform::DeviceOrientation;
  switch (orientation) {
    case DeviceOrientation::Unknown: return "Unknown";
    case DeviceOrientation::Portrait: return "Portrait";
    case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight: return "LandscapeRight";
    case DeviceOrientation::FaceUp: return "FaceUp";
    case DeviceOrientation::FaceDown: return "FaceDown";
  }
  // Reached only by a value outside the enumerators listed above.
  return "Unknown";
}

void DetectRotateOrientation::Awake() {
  *isAlive = true;
  // Set before the loop starts, so the orientation at launch is not logged as a change.
  state.SetValue(platform::Device::Orientation());
  Poll(isAlive).Forget();
}

void DetectRotateOrientation::OnDestroy() { *isAlive = false; }

platform::Task<> DetectRotateOrientation::Poll(std::shared_ptr<bool> alive) {
  platform::LogConsole::Instance().Info("Start Detect Orientation");
  while (*alive) {
    const platform::DeviceOrientation now = platform::Device::Orientation();
    if (now != state.Value()) {
      state.SetValue(now);
      // The screen follows the device in this build.
      platform::LogConsole::Instance().Info(std::string("Change Device Orientation = ") +
                                            NameOf(now) + " Screen Orientation = " + NameOf(now));
    }
    // After the wait the loop tests the flag before it touches state again. A turn and return
    // within one wait goes unseen.
    co_await platform::Delay(0.1);
  }
}

}  // namespace corbelin

#pragma once
// Signals of the application's life cycle. One instance of each is reused by
// MinimizeAppService, its fields overwritten before each firing.

namespace corbelin {

// Every pause change; PauseStatus is true when the app goes to the background.
struct ApplicationPauseSignal {
  bool PauseStatus = false;
};

// When the app returns to the foreground, after ApplicationPauseSignal:
// seconds since the last pause (or since the service was created) by the
// device's wall clock.
struct UpdateTimeAfterFocusSignal {
  double MinimizeTime = 0;
};

// When the app quits, before the final save of all player data.
struct ApplicationQuitSignal {};

}  // namespace corbelin

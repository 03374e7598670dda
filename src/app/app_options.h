#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  std::optional<std::string> dataDir;  // keep the player's data here
  std::optional<long> frames;        // stop after this many frames (for scripts and tests)
  std::optional<std::string> untilScene;  // stop after the first frame of this scene
  bool noAppOpenWait = false;        // simulated ads: no app-open ad to wait for
  bool simulatedSdks = false;        // third-party services over simulated SDKs that serve
  bool terminal = false;             // play in the terminal even where a window could open
  std::optional<std::uint64_t> seed; // seeds the random sources (and a scripted play's clock)
  bool verbose = false;             // the log on standard error too
  bool help = false;
};

// Throws std::invalid_argument with a message for the player on a bad option.
AppOptions ParseOptions(int argc, char** argv);

extern const char* const kUsage;

}  // namespace app

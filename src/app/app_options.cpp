#include "app/app_options.h"

#include <stdexcept>

namespace app {

const char* const kUsage =
    "usage: zephly [--data-dir DIR] [--frames N] [--until-scene NAME] [--no-app-open-wait]\n"
    "              [--simulated-sdks]\n"
    "  --data-dir DIR  keep the player's data in DIR (else $ZEPHLY_DATA_DIR,\n"
    "                  $XDG_DATA_HOME/zephly or ~/.local/share/zephly)\n"
    "  --frames N      quit by itself after N frames\n"
    "  --until-scene NAME  quit by itself after the first frame of scene NAME\n"
    "  --no-app-open-wait  do not wait for an app-open ad while loading\n"
    "  --simulated-sdks    run the ad, analytics and remote-configuration services\n"
    "                  over simulated SDKs that serve every request; their calls are\n"
    "                  printed, and what analytics would send is written to\n"
    "                  analytics_events.jsonl in the data folder\n"
    "While it runs, type 'pause', 'resume' or 'quit' and Enter; end of input\n"
    "or Ctrl-C quits too (with --frames or --until-scene, only Ctrl-C and 'quit').\n"
    "The player's data is saved on pause and on quit.\n";

AppOptions ParseOptions(int argc, char** argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    options.args.push_back(arg);
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      if (i + 1 >= argc) throw std::invalid_argument("--frames needs a number");
      const std::string value = argv[++i];
      options.args.push_back(value);
      std::size_t used = 0;
      long frames = -1;
      try {
        frames = std::stol(value, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != value.size() || frames < 0) {
        throw std::invalid_argument("--frames needs a whole number, not '" + value + "'");
      }
      options.frames = frames;
    } else if (arg == "--until-scene") {
      if (i + 1 >= argc) throw std::invalid_argument("--until-scene needs a scene name");
      options.untilScene = argv[++i];
      options.args.push_back(*options.untilScene);
    } else if (arg == "--no-app-open-wait") {
      options.noAppOpenWait = true;
    } else if (arg == "--simulated-sdks") {
      options.simulatedSdks = true;
    } else if (arg == "--data-dir") {
      if (i + 1 >= argc) throw std::invalid_argument("--data-dir needs a folder");
      options.args.push_back(argv[++i]);
    } else {
      throw std::invalid_argument("unknown option '" + arg + "'");
    }
  }
  return options;
}

}  // namespace app

/*
 * Turns the command line into an AppOptions value in one left-to-right pass and holds the usage
 * text that goes with it. ParseOptions prints nothing: a bad argument leaves it as an exception,
 * whose message main prints with kUsage after it. Options may come in any order, and when one that
 * takes a value is repeated, the last value wins. Nothing checks the text against the parser, so
 * an option added to one has to be added to the other by hand.
 */
#include "app/app_options.h"

#include <stdexcept>

namespace app {

const char* const kUsage =
    "usage: zephly [--data-dir DIR] [--terminal] [--seed N] [--frames N] [--until-scene NAME]\n"
    "              [--no-app-open-wait] [--simulated-sdks] [--verbose]\n"
    "  --data-dir DIR  keep the player's data in DIR (else $ZEPHLY_DATA_DIR,\n"
    "                  $XDG_DATA_HOME/zephly or ~/.local/share/zephly); the log is\n"
    "                  written there too, as zephly.log\n"
    "  --terminal      play in this terminal even where a window can open\n"
    "  --seed N        seed the random sources; a play piped in from a file then\n"
    "                  also starts its clock at a fixed instant, so it replays exactly\n"
    "  --frames N      quit by itself after N frames\n"
    "  --until-scene NAME  quit by itself after the first frame of scene NAME\n"
    "  --no-app-open-wait  do not wait for an app-open ad while loading\n"
    "  --simulated-sdks    run the ad, analytics and remote-configuration services\n"
    "                  over simulated SDKs that serve every request; their calls are\n"
    "                  logged, and what analytics would send is written to\n"
    "                  analytics_events.jsonl in the data folder\n"
    "  --verbose       write the log to standard error as well\n"
    "In the window the mouse is the finger, keys type into a text field and\n"
    "Escape is the back key. In the terminal, type and Enter:\n"
    "  N                    tap button N of the screen printed last\n"
    "  drag FROM TO [S]     drag the thing FROM onto TO and hold it there S seconds\n"
    "                       (3; at most 600); 'drag Box Box 0' taps a thing of the world\n"
    "  scrub FROM OVER [S]  carry FROM back and forth over OVER for S seconds (10)\n"
    "  pour [S]             pour the chosen ingredient, or stir, for S seconds (15)\n"
    "  text WORDS           type into the text field\n"
    "  back                 the back key\n"
    "  wait S               let S seconds of game time pass (at most 3600)\n"
    "  later H              move the clocks H hours ahead (a play piped in from a file)\n"
    "  pause, resume, quit\n"
    "Lines starting with '#' are comments. End of input or Ctrl-C quits too (with\n"
    "--frames or --until-scene, only Ctrl-C and 'quit'). The player's data is saved\n"
    "on pause and on quit.\n";

AppOptions ParseOptions(int argc, char** argv) {
  AppOptions options;
  // Starts at 1 because argv[0] is not an option. An option with a value moves i past that value
  // itself, so the loop goes on with the argument after it.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad option later on the line still throws and no help
      // is shown on standard output.
      options.help = true;
    } else if (arg == "--frames") {
      if (i + 1 >= argc) throw std::invalid_argument("--frames needs a number");
      const std::string value = argv[++i];
      std::size_t used = 0;
      // Stays -1 when stol throws. An empty value needs this: used and the size are then both 0,
      // and only the negative count turns it down.
      long frames = -1;
      try {
        frames = std::stol(value, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // stol stops at the first character it cannot use: '12x' gives 12 with used at 2, short of
      // the size 3, and is refused.
      if (used != value.size() || frames < 0) {
        throw std::invalid_argument("--frames needs a whole number, not '" + value + "'");
      }
      options.frames = frames;
    } else if (arg == "--until-scene") {
      if (i + 1 >= argc) throw std::invalid_argument("--until-scene needs a scene name");
      // Taken as it stands: even a word starting with '--' becomes the scene name.
      options.untilScene = argv[++i];
    } else if (arg == "--no-app-open-wait") {
      options.noAppOpenWait = true;
    } else if (arg == "--simulated-sdks") {
      options.simulatedSdks = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--terminal") {
      options.terminal = true;
    } else if (arg == "--seed") {
      if (i + 1 >= argc) throw std::invalid_argument("--seed needs a number");
      const std::string value = argv[++i];
      std::size_t used = 0;
      unsigned long long seed = 0;
      try {
        seed = std::stoull(value, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // stoull accepts a minus sign and wraps, so '-1' would become the largest value; the sign is
      // refused here instead. An empty value needs its own test, since used and its size are both
      // 0.
      if (value.empty() || used != value.size() || value.front() == '-') {
        throw std::invalid_argument("--seed needs a whole number, not '" + value + "'");
      }
      options.seed = seed;
    } else if (arg == "--data-dir") {
      // The bounds test comes first, so the next argument is looked into only when there is one.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') throw std::invalid_argument("--data-dir needs a folder");
      options.dataDir = argv[++i];
    } else {
      throw std::invalid_argument("unknown option '" + arg + "'");
    }
  }
  return options;
}

}  // namespace app

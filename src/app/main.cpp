/*
 * Parses the options, runs the game and turns exceptions into exit codes: 2 with the usage text
 * for a bad command line, 1 for a failed run.
 */
#include <cstdio>
#include <exception>

#include "app/app_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  try {
    options = app::ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zephly: %s\n%s", e.what(), app::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(app::kUsage, stdout);
    return 0;
  }
  try {
    return app::RunGame(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zephly: %s\n", e.what());
    return 1;
  }
}

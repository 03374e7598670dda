#pragma once
// Boots the game: the frame loop, the scenes, the project container with its
// installers, the player data; runs frames until the player quits, then saves.

#include "app/app_options.h"

namespace app {

// Returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace app

#pragma once
// The game as the app starts it: the coloring module's records, tables and
// content join the game's before the game's containers are built, and the
// coloring scene is lent the game's way back to the main scene. Used by the
// app and by the tests that run the whole game in-process.

#include <memory>

#include "pellucor/boot/game_boot.h"

namespace app {

std::unique_ptr<pellucor::GameBoot> BootZephly(platform::Engine& engine,
                                               std::shared_ptr<platform::PreferenceStore> prefs,
                                               pellucor::GameBootOptions options);

}  // namespace app

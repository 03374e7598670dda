/*
 * Registers the coloring module's types and assets, builds the game and adds the coloring bridge
 * to its container.
 */
#include "app/zephly_boot.h"

#include <utility>

#include "app/coloring_bridge.h"
#include "tintfold/installers/tintfold_registration.h"

namespace app {

std::unique_ptr<pellucor::GameBoot> BootZephly(platform::Engine& engine,
                                               std::shared_ptr<platform::PreferenceStore> prefs,
                                               pellucor::GameBootOptions options) {
  tintfold::RegisterTintfoldTypes();
  tintfold::RegisterTintfoldAssets(engine.assets);
  auto game = std::make_unique<pellucor::GameBoot>(engine, std::move(prefs), options);
  // Needs the container that GameBoot provides, so it follows the construction; starting the game
  // is left to the caller.
  BindColoringBridge(game->Container());
  return game;
}

}  // namespace app

#include "frontend/window/display.h"

#include <SDL2/SDL.h>

#include "frontend/window/system_library_allocations.h"

#include <string_view>

namespace frontend {

bool DisplayAvailable() {
  const SystemLibraryAllocations systemLibraries;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Drivers that draw nowhere a person can see do not count.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool visible = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return visible;
}

}  // namespace frontend

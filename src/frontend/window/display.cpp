#include "frontend/window/display.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "frontend/window/system_library_allocations.h"
#include "frontend/window/window_libraries.h"

namespace frontend {
namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value && *value != '\0';
}

bool HasEntries(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::directory_iterator(folder, error) != std::filesystem::directory_iterator();
}

}  // namespace

bool DisplayMayBeReachable(const EnvironmentLookup& environment, const std::filesystem::path& deviceFolder) {
  if (IsSet(environment, "SDL_VIDEODRIVER") || IsSet(environment, "SDL_VIDEO_DRIVER")) return true;
  if (IsSet(environment, "DISPLAY")) return true;
  if (IsSet(environment, "WAYLAND_DISPLAY") || IsSet(environment, "WAYLAND_SOCKET")) return true;
  if (IsSet(environment, "XDG_RUNTIME_DIR")) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::path(environment("XDG_RUNTIME_DIR")) / "wayland-0", error)) {
      return true;
    }
  }
  return HasEntries(deviceFolder);
}

bool DisplayAvailable() {
  // The window's libraries take longer to open than the rest of the start;
  // a machine with no display at all does without them.
  if (!DisplayMayBeReachable([](const char* name) { return std::getenv(name); })) return false;
  const SystemLibraryAllocations systemLibraries;
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Drivers that draw nowhere a person can see do not count.
  const char* driver = Sdl().GetCurrentVideoDriver();
  const bool visible = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
  Sdl().QuitSubSystem(SDL_INIT_VIDEO);
  return visible;
}

}  // namespace frontend

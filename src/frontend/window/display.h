#pragma once
// Whether a window can be opened here (a display and a video driver that
// reach it), asked before choosing between the window and the terminal.

#include <filesystem>
#include <functional>

namespace frontend {

// True when a window can be opened. Where no display can be reachable at
// all, it answers without opening the window's libraries. Throws
// WindowLibraryMissing (a WindowUnavailable) when a display may be there
// but the window's libraries cannot be opened.
bool DisplayAvailable();

// The value of the environment variable `name`, null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// False only when none of the ways a window reaches a screen is there: no
// X display named, no Wayland display named or at its default place, no
// display device in `deviceFolder`, and no video driver chosen by name
// (which is then left to decide).
bool DisplayMayBeReachable(const EnvironmentLookup& environment,
                           const std::filesystem::path& deviceFolder = "/dev/dri");

}  // namespace frontend

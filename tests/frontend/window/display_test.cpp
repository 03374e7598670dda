/*
 * Checks the quick test for whether a screen could be reached at all, using only made-up
 * surroundings. Each case pairs a set of environment variables with a device folder below a
 * temporary directory, and both are passed in, so the result does not depend on the machine
 * running the test. A single sign of a display is enough for a yes.
 */
#include "frontend/window/display.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "platform/storage/temp_dir.h"

namespace {

TEST(DisplayMayBeReachableTest, OnlyAMachineWithNoWayToAScreenIsAnsweredWithoutTheWindowLibraries) {
  platform::TempDir root;
  const std::filesystem::path noDevices = root.Path() / "dri-empty";
  const std::filesystem::path devices = root.Path() / "dri";
  const std::filesystem::path runtime = root.Path() / "run";
  const std::filesystem::path runtimeWithWayland = root.Path() / "run-wayland";
  std::filesystem::create_directories(noDevices);
  std::filesystem::create_directories(devices);
  std::filesystem::create_directories(runtime);
  std::filesystem::create_directories(runtimeWithWayland);
  // An ordinary file is enough here, as it is for the Wayland socket on the next line; the cases
  // differ only in whether an entry exists.
  std::ofstream(devices / "card0").put('\n');
  std::ofstream(runtimeWithWayland / "wayland-0").put('\n');

  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::filesystem::path devices;
    bool reachable;
  };
  const Case cases[] = {
      {"nothing at all", {}, noDevices, false},
      {"no device folder", {}, root.Path() / "missing", false},
      {"names set but empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, noDevices, false},
      {"a runtime folder without a Wayland display", {{"XDG_RUNTIME_DIR", runtime.string()}}, noDevices, false},
      {"an X display", {{"DISPLAY", ":99"}}, noDevices, true},
      {"a Wayland display by name", {{"WAYLAND_DISPLAY", "wayland-1"}}, noDevices, true},
      {"a Wayland socket handed over", {{"WAYLAND_SOCKET", "5"}}, noDevices, true},
      {"a Wayland display at its default place", {{"XDG_RUNTIME_DIR", runtimeWithWayland.string()}}, noDevices,
       true},
      {"a display device", {}, devices, true},
      {"a video driver chosen by name", {{"SDL_VIDEODRIVER", "dummy"}}, noDevices, true},
  };
  for (const Case& c : cases) {
    // Answers like getenv: null for a name that is not set, and an empty string for one that is
    // set but empty. Both must count as absent. The pointer refers to text held by the case, which
    // outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(frontend::DisplayMayBeReachable(lookup, c.devices), c.reachable) << c.what;
  }
}

}  // namespace

/*
 * Keeps the simulated device's values in one process-wide record that the static methods of Device
 * read and write. The record is created with its defaults at the first call of any of them, and a
 * setter's change is seen by the next getter. Nothing here takes a lock or checks a value's range,
 * so callers keep to one thread and pass sensible values. Reset puts the whole record back at
 * once.
 */
#include "platform/core/device.h"

#include <utility>

namespace platform {
namespace {

struct DeviceState {
  std::string systemLanguage = "English";
  std::string cultureName = "en-US";
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Empty means "the whole screen", which SafeArea works out when asked, so the default needs no
  // update when the screen size changes.
  std::optional<Rect> safeArea;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int processorCount = 8;
  int systemMemoryMB = 4096;
  int graphicsMemoryMB = 1024;
  int androidSdkLevel = 33;
  float screenDpi = 0;
  std::string model = "Headless";
};

// A function-local static is built at first use, so static initialisers in other source files can
// call Device before this file's own statics would be ready.
DeviceState& CurrentDevice() {
  static DeviceState state;
  return state;
}

}  // namespace

std::string Device::SystemLanguage() { return CurrentDevice().systemLanguage; }
void Device::SetSystemLanguage(std::string name) { CurrentDevice().systemLanguage = std::move(name); }
std::string Device::CultureName() { return CurrentDevice().cultureName; }
void Device::SetCultureName(std::string name) { CurrentDevice().cultureName = std::move(name); }
DeviceOrientation Device::Orientation() { return CurrentDevice().orientation; }
void Device::SetOrientation(DeviceOrientation orientation) { CurrentDevice().orientation = orientation; }
int Device::ScreenWidth() { return CurrentDevice().screenWidth; }
int Device::ScreenHeight() { return CurrentDevice().screenHeight; }
void Device::SetScreenSize(int width, int height) {
  CurrentDevice().screenWidth = width;
  CurrentDevice().screenHeight = height;
}
// With no area set, the result follows the current screen: after SetScreenSize(1920, 1080) it is
// {0, 0, 1920, 1080}. An area that was set is returned as it stands, even if the screen size
// changes later; only Reset brings back the whole-screen answer.
Rect Device::SafeArea() {
  const DeviceState& state = CurrentDevice();
  if (state.safeArea) return *state.safeArea;
  return {0.0F, 0.0F, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
}
void Device::SetSafeArea(const Rect& area) { CurrentDevice().safeArea = area; }
NetworkReachability Device::InternetReachability() { return CurrentDevice().reachability; }
void Device::SetInternetReachability(NetworkReachability reachability) { CurrentDevice().reachability = reachability; }
int Device::ProcessorCount() { return CurrentDevice().processorCount; }
int Device::SystemMemorySize() { return CurrentDevice().systemMemoryMB; }
int Device::GraphicsMemorySize() { return CurrentDevice().graphicsMemoryMB; }
void Device::SetHardware(int processorCount, int systemMemoryMB, int graphicsMemoryMB) {
  DeviceState& state = CurrentDevice();
  state.processorCount = processorCount;
  state.systemMemoryMB = systemMemoryMB;
  state.graphicsMemoryMB = graphicsMemoryMB;
}
int Device::AndroidSdkLevel() { return CurrentDevice().androidSdkLevel; }
void Device::SetAndroidSdkLevel(int level) { CurrentDevice().androidSdkLevel = level; }
float Device::ScreenDpi() { return CurrentDevice().screenDpi; }
void Device::SetScreenDpi(float dpi) { CurrentDevice().screenDpi = dpi; }
std::string Device::Model() { return CurrentDevice().model; }
void Device::SetModel(std::string model) { CurrentDevice().model = std::move(model); }
// Assigning a fresh record also empties safeArea, and a field added to DeviceState is reset
// without a change here.
void Device::Reset() { CurrentDevice() = DeviceState{}; }

}  // namespace platform

#include "platform/core/device.h"

#include <utility>

namespace platform {
namespace {

struct State {
  std::string systemLanguage = "English";
  std::string cultureName = "en-US";
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::optional<Rect> safeArea;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int processorCount = 8;
  int systemMemoryMB = 4096;
  int graphicsMemoryMB = 1024;
  int androidSdkLevel = 33;
  float screenDpi = 0;
  std::string model = "Headless";
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

std::string Device::SystemLanguage() { return Current().systemLanguage; }
void Device::SetSystemLanguage(std::string name) { Current().systemLanguage = std::move(name); }
std::string Device::CultureName() { return Current().cultureName; }
void Device::SetCultureName(std::string name) { Current().cultureName = std::move(name); }
DeviceOrientation Device::Orientation() { return Current().orientation; }
void Device::SetOrientation(DeviceOrientation orientation) { Current().orientation = orientation; }
int Device::ScreenWidth() { return Current().screenWidth; }
int Device::ScreenHeight() { return Current().screenHeight; }
void Device::SetScreenSize(int width, int height) {
  Current().screenWidth = width;
  Current().screenHeight = height;
}
Rect Device::SafeArea() {
  const State& state = Current();
  if (state.safeArea) return *state.safeArea;
  return {0.0F, 0.0F, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
}
void Device::SetSafeArea(const Rect& area) { Current().safeArea = area; }
NetworkReachability Device::InternetReachability() { return Current().reachability; }
void Device::SetInternetReachability(NetworkReachability reachability) { Current().reachability = reachability; }
int Device::ProcessorCount() { return Current().processorCount; }
int Device::SystemMemorySize() { return Current().systemMemoryMB; }
int Device::GraphicsMemorySize() { return Current().graphicsMemoryMB; }
void Device::SetHardware(int processorCount, int systemMemoryMB, int graphicsMemoryMB) {
  State& state = Current();
  state.processorCount = processorCount;
  state.systemMemoryMB = systemMemoryMB;
  state.graphicsMemoryMB = graphicsMemoryMB;
}
int Device::AndroidSdkLevel() { return Current().androidSdkLevel; }
void Device::SetAndroidSdkLevel(int level) { Current().androidSdkLevel = level; }
float Device::ScreenDpi() { return Current().screenDpi; }
void Device::SetScreenDpi(float dpi) { Current().screenDpi = dpi; }
std::string Device::Model() { return Current().model; }
void Device::SetModel(std::string model) { Current().model = std::move(model); }
void Device::Reset() { Current() = State{}; }

}  // namespace platform

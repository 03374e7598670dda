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
void Device::Reset() { Current() = State{}; }

}  // namespace platform

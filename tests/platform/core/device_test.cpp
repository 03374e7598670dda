#include "platform/core/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeviceTest, HoldsWhatIsSetUntilReset) {
  Device::Reset();
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
  Device::SetSystemLanguage("SerboCroatian");
  Device::SetOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Device::SystemLanguage(), "SerboCroatian");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::LandscapeLeft);
  Device::Reset();
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
}

}  // namespace
}  // namespace platform

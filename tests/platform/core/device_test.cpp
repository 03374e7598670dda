/*
 * Checks that the device settings hold what was set and that Reset restores their defaults.
 */
#include "platform/core/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeviceTest, HoldsWhatIsSetUntilReset) {
  // The settings are static and outlive a test, so the defaults can be relied on only after a
  // reset.
  Device::Reset();
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::ScreenHeight(), 1920);
  Device::SetSystemLanguage("SerboCroatian");
  Device::SetOrientation(DeviceOrientation::LandscapeLeft);
  Device::SetScreenSize(2340, 1080);
  EXPECT_EQ(Device::SystemLanguage(), "SerboCroatian");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Device::ScreenWidth(), 2340);
  EXPECT_EQ(Device::ScreenHeight(), 1080);
  // Besides being checked, this keeps the landscape values from reaching later tests in the same
  // process.
  Device::Reset();
  EXPECT_EQ(Device::SystemLanguage(), "English");
  EXPECT_EQ(Device::Orientation(), DeviceOrientation::Portrait);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
}

}  // namespace
}  // namespace platform

#pragma once
// The simulated device: what the engine would report about the phone the
// game runs on. Tests and the front end set it; main thread only.

#include <string>

namespace platform {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class Device {
 public:
  // The name of the system language as the engine's enumeration writes it:
  // English names without spaces ("English", "SerboCroatian",
  // "ChineseSimplified", "Unknown"). "English" until set.
  static std::string SystemLanguage();
  static void SetSystemLanguage(std::string name);

  // The culture the device is set to, as a language-region name such as
  // "en-US" or "fr-FR". "en-US" until set.
  static std::string CultureName();
  static void SetCultureName(std::string name);

  // The physical orientation; Portrait until set.
  static DeviceOrientation Orientation();
  static void SetOrientation(DeviceOrientation orientation);

  // The screen in pixels (width x height as the device is held); 1080 x 1920
  // until set. Cameras map their viewports onto it.
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  // Back to the defaults above.
  static void Reset();
};

}  // namespace platform

#pragma once
// The simulated device: what the engine would report about the phone the
// game runs on. Tests and the front end set it; main thread only.

#include <optional>
#include <string>

#include "platform/core/rect.h"

namespace platform {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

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
  // The screen's dots per inch; 0 (unknown) until set.
  static float ScreenDpi();
  static void SetScreenDpi(float dpi);

  // The device model as the platform reports it; "Headless" until set.
  static std::string Model();
  static void SetModel(std::string model);

  // The part of the screen not covered by notches and rounded corners, in
  // pixels (origin lower left); the whole screen until set.
  static Rect SafeArea();
  static void SetSafeArea(const Rect& area);

  // How the device reaches the network; a local network until set.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The hardware: 8 processor cores, 4096 MB of memory and 1024 MB of
  // graphics memory until set.
  static int ProcessorCount();
  static int SystemMemorySize();
  static int GraphicsMemorySize();
  static void SetHardware(int processorCount, int systemMemoryMB, int graphicsMemoryMB);

  // The Android SDK level of the system (the platform's Build.VERSION.SDK_INT);
  // 33 until set.
  static int AndroidSdkLevel();
  static void SetAndroidSdkLevel(int level);

  // Back to the defaults above.
  static void Reset();
};

}  // namespace platform

#pragma once
// The plain values of the simulated mobile-ads SDK: anchors, sizes,
// requests, errors, paid values and rewards.

#include <cstdint>
#include <map>
#include <string>

namespace platform::sdk {

// The SDK's anchors of banner views.
enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6,
};

struct AdSize {
  // A width that spans the screen.
  static constexpr int FullWidth = -1;

  int Width = 0;
  int Height = 0;

  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }

  friend bool operator==(const AdSize&, const AdSize&) = default;
};

struct AdRequest {
  // Extra values sent to the ad server ("collapsible", ...).
  std::map<std::string, std::string> Extras;
};

struct AdError {
  int Code = 0;
  std::string Message;
  std::string GetMessage() const { return Message; }
};

// One paid impression: the value in micros of the currency.
struct AdValue {
  std::int64_t Value = 0;
  std::string CurrencyCode;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

// The SDK's own settings asset, which set-up tooling fills from the game's
// configuration.
struct MobileAdsSettingsAsset {
  std::string androidAppId;
  std::string iosAppId;
  bool optimizeInitialization = false;
  bool optimizeAdLoading = false;
  bool delayAppMeasurementInit = false;
  std::string userTrackingUsageDescription;
};

}  // namespace platform::sdk

#pragma once
// What the analytics know of the device and of the installation. The
// install id, the install date and the first-launch mark are kept in the
// preference store under "sdk.install_id", "sdk.install_date" and
// "sdk.game_previously_lanched" (sic: the stored key), written once per
// installation and never removed. The other values are filled by the
// platform where it knows them; here only Platform is set (by the analytics
// service's start), so the properties copied from the others are not stored.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/inject.h"
#include "platform/storage/preference_store.h"

namespace corbelin {

class DeviceInfo {
 public:
  using Inject = platform::Inject<platform::PreferenceStore>;

  static constexpr std::string_view Store = "unknown";
  static constexpr std::string_view InstallIdKey = "sdk.install_id";
  static constexpr std::string_view InstallDateKey = "sdk.install_date";
  static constexpr std::string_view FirstLaunchKey = "sdk.game_previously_lanched";

  explicit DeviceInfo(std::shared_ptr<platform::PreferenceStore> preferences);

  // The installation's id: on first use a new GUID (36 characters with
  // hyphens) is stored, with the install date (UTC, the invariant general
  // text "MM/dd/yyyy HH:mm:ss").
  std::string InstallId();
  // True only at the very first read on a device (the mark is then stored).
  bool IsFirstLaunch();

  std::optional<std::string> BundleId;
  std::optional<std::string> GameVersion;
  std::optional<std::string> GameBuildNumber;
  std::optional<std::string> Language;
  std::optional<std::string> Country;
  std::optional<std::string> OSVersion;
  std::optional<std::string> Family;
  std::optional<std::string> Make;
  std::optional<std::string> Platform;
  std::optional<std::string> Gaid;
  std::optional<std::string> AndroidId;
  std::optional<std::string> Idfa;
  std::optional<std::string> Idfv;
  std::optional<std::string> ASHWID;
  std::optional<std::string> UWPAdvertisingId;
  std::optional<std::string> UWPDeviceManufacturer;
  std::optional<std::string> UWPLanguage;
  std::optional<std::string> UWPCountry;
  std::optional<std::string> UWPOSVersion;
  std::optional<std::string> UWPFamily;
  bool IsTestflightBuild = false;

  platform::PreferenceStore& Preferences() { return *preferences_; }

 private:
  // Writes what changed, so the marks survive a crash.
  void Persist();

  std::shared_ptr<platform::PreferenceStore> preferences_;
};

}  // namespace corbelin

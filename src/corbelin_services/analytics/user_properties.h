#pragma once
// The analytics user properties: values stored under the snake case of the
// name the caller gives ("LevelMax" is stored as level_max). A null value,
// or one equal to what is stored, is ignored; any other is stored, noted in
// ChangedProps and announced on PropertyChanged with the name as the caller
// gave it ("UserId", not user_id). The analytics service hands the changes
// to the trackers with the next tracked event and forgets them, so each
// change goes out once.
//
// Reading: the stored value when it has the asked type; a value of another
// type gives the type's default with the error "attempted to get {name} by
// wrong type {type}" on the log console; no value gives the default.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/reactive/subject.h"

namespace corbelin {

class IAnalyticServices;

class UserProperties {
 public:
  using Values = std::map<std::string, nlohmann::json>;

  // `owner`: the service that tracks the Location changes; none tracks them.
  explicit UserProperties(IAnalyticServices* owner = nullptr) : owner_(owner) {}
  UserProperties(const UserProperties&) = delete;
  UserProperties& operator=(const UserProperties&) = delete;

  // Stores `value` under the snake case of `key` (see above). True when stored.
  bool Set(std::string_view key, nlohmann::json value);

  // The value stored under the snake case of `key` as T (std::string, bool,
  // int, double).
  template <class T>
  T Get(std::string_view key) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return GetString(key);
    } else if constexpr (std::is_same_v<T, bool>) {
      return GetBool(key);
    } else if constexpr (std::is_same_v<T, int>) {
      return GetInt(key);
    } else {
      static_assert(std::is_same_v<T, double>, "user properties are texts, booleans, ints or doubles");
      return GetDouble(key);
    }
  }
  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  int GetInt(std::string_view key) const;
  double GetDouble(std::string_view key) const;

  const Values& Store() const { return store_; }
  // What changed since the last TakeChangedProps / ClearChangedProps.
  const Values& ChangedProps() const { return changedProps_; }
  // Returns the changes and forgets them.
  Values TakeChangedProps();
  void ClearChangedProps() { changedProps_.clear(); }

  // The name of each stored change, as the caller gave it.
  platform::Observable<std::string> PropertyChanged() const { return propertyChanged_.AsObservable(); }

  // [SECTION] Typed properties (strings: none is ignored)
  std::string UserId() const { return Get<std::string>("UserId"); }
  void SetUserId(std::optional<std::string> v) { SetText("UserId", std::move(v)); }
  std::string UserIdGamecenter() const { return Get<std::string>("UserIdGamecenter"); }
  void SetUserIdGamecenter(std::optional<std::string> v) { SetText("UserIdGamecenter", std::move(v)); }
  std::string UserIdGoogleplay() const { return Get<std::string>("UserIdGoogleplay"); }
  void SetUserIdGoogleplay(std::optional<std::string> v) { SetText("UserIdGoogleplay", std::move(v)); }
  std::string UserIdFacebook() const { return Get<std::string>("UserIdFacebook"); }
  void SetUserIdFacebook(std::optional<std::string> v) { SetText("UserIdFacebook", std::move(v)); }
  std::string UserCsLevel() const { return Get<std::string>("UserCsLevel"); }
  void SetUserCsLevel(std::optional<std::string> v) { SetText("UserCsLevel", std::move(v)); }
  bool ConsentAds() const { return Get<bool>("ConsentAds"); }
  void SetConsentAds(bool v) { Set("ConsentAds", v); }
  bool ConsentAge() const { return Get<bool>("ConsentAge"); }
  void SetConsentAge(bool v) { Set("ConsentAge", v); }
  std::string Location() const { return Get<std::string>("Location"); }
  // A new location also moves the old one to LocationPrev and tracks a
  // LocationChange; the same location again does nothing.
  void SetLocation(std::optional<std::string> v);
  std::string LocationPrev() const { return Get<std::string>("LocationPrev"); }
  void SetLocationPrev(std::optional<std::string> v) { SetText("LocationPrev", std::move(v)); }
  std::string GameBundleId() const { return Get<std::string>("GameBundleId"); }
  void SetGameBundleId(std::optional<std::string> v) { SetText("GameBundleId", std::move(v)); }
  std::string GameVersionName() const { return Get<std::string>("GameVersionName"); }
  void SetGameVersionName(std::optional<std::string> v) { SetText("GameVersionName", std::move(v)); }
  std::string GameVersionCode() const { return Get<std::string>("GameVersionCode"); }
  void SetGameVersionCode(std::optional<std::string> v) { SetText("GameVersionCode", std::move(v)); }
  std::string GameEnvironment() const { return Get<std::string>("GameEnvironment"); }
  void SetGameEnvironment(std::optional<std::string> v) { SetText("GameEnvironment", std::move(v)); }
  std::string GameName() const { return Get<std::string>("GameName"); }
  void SetGameName(std::optional<std::string> v) { SetText("GameName", std::move(v)); }
  std::string GameId() const { return Get<std::string>("GameId"); }
  void SetGameId(std::optional<std::string> v) { SetText("GameId", std::move(v)); }
  bool GameIsTestflight() const { return Get<bool>("GameIsTestflight"); }
  void SetGameIsTestflight(bool v) { Set("GameIsTestflight", v); }
  std::string GameInstallMode() const { return Get<std::string>("GameInstallMode"); }
  void SetGameInstallMode(std::optional<std::string> v) { SetText("GameInstallMode", std::move(v)); }
  bool GameValidApp() const { return Get<bool>("GameValidApp"); }
  void SetGameValidApp(bool v) { Set("GameValidApp", v); }
  std::string PlatformName() const { return Get<std::string>("PlatformName"); }
  void SetPlatformName(std::optional<std::string> v) { SetText("PlatformName", std::move(v)); }
  std::string PlatformVersion() const { return Get<std::string>("PlatformVersion"); }
  void SetPlatformVersion(std::optional<std::string> v) { SetText("PlatformVersion", std::move(v)); }
  std::string DeviceLanguage() const { return Get<std::string>("DeviceLanguage"); }
  void SetDeviceLanguage(std::optional<std::string> v) { SetText("DeviceLanguage", std::move(v)); }
  std::string DeviceLocale() const { return Get<std::string>("DeviceLocale"); }
  void SetDeviceLocale(std::optional<std::string> v) { SetText("DeviceLocale", std::move(v)); }
  std::string DeviceCountry() const { return Get<std::string>("DeviceCountry"); }
  void SetDeviceCountry(std::optional<std::string> v) { SetText("DeviceCountry", std::move(v)); }
  std::string DeviceModel() const { return Get<std::string>("DeviceModel"); }
  void SetDeviceModel(std::optional<std::string> v) { SetText("DeviceModel", std::move(v)); }
  bool DeviceIsTest() const { return Get<bool>("DeviceIsTest"); }
  void SetDeviceIsTest(bool v) { Set("DeviceIsTest", v); }
  std::string DeviceMake() const { return Get<std::string>("DeviceMake"); }
  void SetDeviceMake(std::optional<std::string> v) { SetText("DeviceMake", std::move(v)); }
  std::string DeviceFamily() const { return Get<std::string>("DeviceFamily"); }
  void SetDeviceFamily(std::optional<std::string> v) { SetText("DeviceFamily", std::move(v)); }
  std::string DeviceVendorId() const { return Get<std::string>("DeviceVendorId"); }
  void SetDeviceVendorId(std::optional<std::string> v) { SetText("DeviceVendorId", std::move(v)); }
  std::string DeviceAdvertisingId() const { return Get<std::string>("DeviceAdvertisingId"); }
  void SetDeviceAdvertisingId(std::optional<std::string> v) { SetText("DeviceAdvertisingId", std::move(v)); }
  std::string DeviceAppHardwareId() const { return Get<std::string>("DeviceAppHardwareId"); }
  void SetDeviceAppHardwareId(std::optional<std::string> v) { SetText("DeviceAppHardwareId", std::move(v)); }
  std::string InstallId() const { return Get<std::string>("InstallId"); }
  void SetInstallId(std::optional<std::string> v) { SetText("InstallId", std::move(v)); }
  std::string InstallDate() const { return Get<std::string>("InstallDate"); }
  void SetInstallDate(std::optional<std::string> v) { SetText("InstallDate", std::move(v)); }
  // Whole days since the install.
  int InstallAge() const { return Get<int>("InstallAge"); }
  void SetInstallAge(int v) { Set("InstallAge", v); }
  // Milliseconds from 1970-01-01 to the install.
  double InstallTimestamp() const { return Get<double>("InstallTimestamp"); }
  void SetInstallTimestamp(double v) { Set("InstallTimestamp", v); }

 private:
  void SetText(std::string_view key, std::optional<std::string> value) {
    if (value) Set(key, std::move(*value));
  }

  IAnalyticServices* owner_;
  Values store_;
  Values changedProps_;
  platform::Subject<std::string> propertyChanged_;
};

}  // namespace corbelin

#pragma once
// Guesses the player's country from the device's system language, and
// tells whether a country code is of the European Union or the European
// Economic Area. Fixed tables only: no network, locale service or setting.
// A guess from the language is often wrong (a Polish or Norwegian device
// gives "us"), so consent decisions must not rest on it.

#include <array>
#include <string>
#include <string_view>

namespace corbelin {

class RegionHelper {
 public:
  static constexpr std::string_view COUNTRY_CODE_DEFAULT = "us";
  static constexpr std::string_view LANG_CODE_DEFAULT = "en";

  // Language code at even index, its country code at the next odd index.
  static const std::array<std::string_view, 104> ListCountryCode;
  // Lower-case English language names, and the code of the name at the
  // same index.
  static const std::array<std::string_view, 182> ListLang;
  static const std::array<std::string_view, 182> ListLangCode;
  static const std::array<std::string_view, 27> ListEUCountryCode;
  static const std::array<std::string_view, 3> ListEEACountryCode;

  // The language code of the first ListLang entry that contains the
  // lower-cased `lang` (ASCII lower-casing, the same on every device), or
  // LANG_CODE_DEFAULT; then the country of the first ListCountryCode pair
  // with that code, or COUNTRY_CODE_DEFAULT.
  static std::string GetCountryCodeByLang(std::string_view lang);
  // GetCountryCodeByLang of platform::Device's system-language name.
  static std::string GetCountryCodeByDeviceLang();
  // Whether `countryCode` is in the EU or the EEA list (exact and
  // case-sensitive: "cz" is, "CZ" is not).
  static bool IsEUAndEEACountry(std::string_view countryCode);
  static bool IsEUAndEEACountry();
};

}  // namespace corbelin

#pragma once
// The localization facility: the locales the game ships, the one selected,
// and string tables by name. Process-wide like the device; main thread only.
//
// Content lives under the resources root: "Localization/Locales.json"
// ({"locales": [{"code": "en-EN", "name": "English"}, ...]}) lists the locales
// in their order, and "Localization/<Table>.csv" holds one string table with a
// column per locale code.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/string_table.h"
#include "platform/reactive/observable.h"

namespace platform {

// One shipped language. Its culture is its code, compared without regard to
// letter case.
struct Locale {
  std::string Code;  // "en-EN"
  std::string Name;  // "English"

  bool MatchesCulture(std::string_view cultureName) const;
  friend bool operator==(const Locale&, const Locale&) = default;
};

class Localization {
 public:
  // The shipped locales in their order, read from "Localization/Locales.json"
  // on first use unless set. A missing or unreadable list gives none (logged).
  static const std::vector<Locale>& AvailableLocales();
  static void SetAvailableLocales(std::vector<Locale> locales);

  // The selected locale; none until one is selected.
  static std::optional<Locale> SelectedLocale();
  // Selecting a locale other than the selected one raises
  // SelectedLocaleChanged with it (after the selection has changed).
  static void SetSelectedLocale(std::optional<Locale> locale);
  static Observable<Locale> SelectedLocaleChanged();

  // The table "Localization/<name>.csv", read once and then kept; null when
  // there is no such file or the name is not a plain file name. Text that
  // does not read throws std::runtime_error (and is not kept).
  static std::shared_ptr<const StringTable> GetTable(std::string_view name);

  // Forgets the locales, the selection and every kept table; observers of
  // SelectedLocaleChanged stay.
  static void Reset();
};

}  // namespace platform

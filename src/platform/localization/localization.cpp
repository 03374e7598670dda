/*
 * Holds the locales, the selection and the string tables in one process-wide state, filled on
 * demand: the locale list at its first request, each table when first asked for by name. Selecting
 * a locale stores it and then notifies through a subject kept outside that state.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log_console.h"
#include "platform/reactive/subject.h"
#include "platform/resources/resources.h"

namespace platform {
namespace {

struct LocalizationState {
  // Unset means not read yet. An empty list counts as read, so a failed load is not tried again
  // until Reset.
  std::optional<std::vector<Locale>> locales;
  std::optional<Locale> selected;
  std::map<std::string, std::shared_ptr<const StringTable>, std::less<>> tables;
};

LocalizationState& CurrentLocalization() {
  static LocalizationState state;
  return state;
}

Subject<Locale>& LocaleChanged() {
  static Subject<Locale> subject;
  return subject;
}

std::vector<Locale> ReadShippedLocales() {
  constexpr std::string_view kPath = "Localization/Locales.json";
  std::optional<std::string> text = Resources::ReadText(kPath);
  if (!text) {
    LogConsole::Instance().Error(std::string("Localization: no locale list at ") + std::string(kPath));
    return {};
  }
  try {
    const nlohmann::json list = nlohmann::json::parse(*text);
    std::vector<Locale> locales;
    // One entry without a code, or with a name that is not text, discards the whole list; a
    // missing name reads as empty.
    for (const nlohmann::json& entry : list.at("locales")) {
      locales.push_back({entry.at("code").get<std::string>(), entry.value("name", std::string())});
    }
    return locales;
  } catch (const std::exception& e) {
    LogConsole::Instance().Error(std::string("Localization: the locale list does not read: ") + e.what());
    return {};
  }
}

bool PlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

bool Locale::MatchesCulture(std::string_view cultureName) const {
  // Lengths count too: "EN-en" matches "en-EN", but "en" does not. The casts are needed because
  // tolower is undefined for negative char values.
  return std::equal(Code.begin(), Code.end(), cultureName.begin(), cultureName.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// The reference points into the shared state: Reset ends its life and SetAvailableLocales replaces
// its contents, so copy the list to keep it across either.
const std::vector<Locale>& Localization::AvailableLocales() {
  LocalizationState& state = CurrentLocalization();
  if (!state.locales) state.locales = ReadShippedLocales();
  return *state.locales;
}

void Localization::SetAvailableLocales(std::vector<Locale> locales) { CurrentLocalization().locales = std::move(locales); }

std::optional<Locale> Localization::SelectedLocale() { return CurrentLocalization().selected; }

void Localization::SetSelectedLocale(std::optional<Locale> locale) {
  LocalizationState& state = CurrentLocalization();
  // Must be worked out before the move overwrites the old selection. Clearing the selection raises
  // nothing.
  const bool changed = locale && state.selected != locale;
  state.selected = std::move(locale);
  if (!changed) return;
  const Locale selected = *state.selected;  // a handler may select again
  LocaleChanged().OnNext(selected);
}

Observable<Locale> Localization::SelectedLocaleChanged() { return LocaleChanged().AsObservable(); }

std::shared_ptr<const StringTable> Localization::GetTable(std::string_view name) {
  if (!PlainFileName(name)) return nullptr;
  LocalizationState& state = CurrentLocalization();
  if (auto it = state.tables.find(name); it != state.tables.end()) return it->second;
  std::optional<std::string> text = Resources::ReadText("Localization/" + std::string(name) + ".csv");
  // A missing file is not remembered, so the next call looks for it again.
  if (!text) return nullptr;
  auto table = std::make_shared<const StringTable>(StringTable::Parse(std::string(name), *text));
  state.tables.emplace(std::string(name), table);
  return table;
}

// Tables already handed out live on through their shared pointers.
void Localization::Reset() { CurrentLocalization() = LocalizationState{}; }

}  // namespace platform

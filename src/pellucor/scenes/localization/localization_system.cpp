/*
 * Chooses the app's locale and keeps three places in step: the current locale here, the code in
 * the player's local data and the selection in the platform's localization. InitLocalization
 * rebuilds the map of shipped locales first, since both the stored code and the English fallback
 * are looked up in it. Every successful choice then goes through SetCurrentLocale.
 */
#include "pellucor/scenes/localization/localization_system.h"

#include <utility>

#include <fmt/format.h>

#include "halvane/extension/localization_helper.h"
#include "platform/core/device.h"

namespace pellucor {

LocalizationSystem::LocalizationSystem(std::shared_ptr<LocalizationLocalData> localData,
                                       std::shared_ptr<corbelin::ILogService> log)
    : localData_(std::move(localData)), log_(std::move(log)) {}

void LocalizationSystem::InitLocalization() {
  idToLocale_.clear();
  for (const platform::Locale& locale : platform::Localization::AvailableLocales()) {
    // If two locales share a code, the first one listed is kept.
    idToLocale_.try_emplace(locale.Code, locale);
  }

  std::optional<platform::Locale> chosen;
  const std::string& stored = localData_->CurrentLocale;
  if (!stored.empty()) {
    if (auto it = idToLocale_.find(stored); it != idToLocale_.end()) {
      chosen = it->second;
    } else {
      // A locale dropped from the build must not keep the app from starting.
      log_->Warning(fmt::format("Stored locale \"{}\" is not shipped; choosing the locale again", stored));
    }
  }
  if (!chosen) chosen = FirstRunChoice();
  if (!chosen) {
    log_->Error("No locale is shipped; texts are shown by their keys");
    // Returns with the stored code untouched, so it can still be matched on a later start.
    return;
  }
  SetCurrentLocale(*chosen);
}

std::optional<platform::Locale> LocalizationSystem::FirstRunChoice() const {
  const std::string culture = platform::Device::CultureName();
  for (const platform::Locale& locale : platform::Localization::AvailableLocales()) {
    if (locale.MatchesCulture(culture)) return locale;
  }
  if (std::optional<platform::Locale> selected = platform::Localization::SelectedLocale()) return selected;
  // Relies on InitLocalization having filled the map. The map's transparent comparison lets the
  // string_view be looked up without building a string.
  if (auto it = idToLocale_.find(EnglishLocaleId); it != idToLocale_.end()) return it->second;
  const auto& shipped = platform::Localization::AvailableLocales();
  if (!shipped.empty()) return shipped.front();
  return std::nullopt;
}

void LocalizationSystem::SetCurrentLocale(const platform::Locale& locale) {
  currentLocale_ = locale;
  // Fallback choices are stored as well, so the next InitLocalization finds this code and skips
  // FirstRunChoice while the locale is still shipped.
  localData_->CurrentLocale = locale.Code;
  // Last: the facility tells its listeners, who may read the choice here.
  platform::Localization::SetSelectedLocale(locale);
}

platform::Task<std::string> LocalizationSystem::ConvertToLocaleLanguage(const std::string& entryKey) const {
  return halvane::LocalizationHelper::GetLocalizationString(std::string(GameDataStringTable), entryKey);
}

}  // namespace pellucor

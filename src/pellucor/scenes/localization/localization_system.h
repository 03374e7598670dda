#pragma once
// The app-wide locale: chosen once while loading, changed by the player's
// pick, stored in LocalizationLocalData, and the door to the game's texts in
// the string table "Data".
//
// Choice at start-up: the stored locale when it is still shipped; otherwise
// (first run, or a stored code no longer shipped, which is logged) the first
// locale matching the device culture, else the facility's selection, else
// "en-EN", else the first shipped locale. With no locale shipped at all
// nothing is chosen (logged) and every text is its key.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corbelin/utilities/log/i_log_service.h"
#include "pellucor/models/user_data/localization_local_data.h"
#include "platform/di/inject.h"
#include "platform/localization/localization.h"
#include "platform/tasks/task.h"

namespace pellucor {

class LocalizationSystem {
 public:
  using Inject = platform::Inject<LocalizationLocalData, corbelin::ILogService>;

  static constexpr std::string_view GameDataStringTable = "Data";
  static constexpr std::string_view EnglishLocaleId = "en-EN";

  LocalizationSystem(std::shared_ptr<LocalizationLocalData> localData, std::shared_ptr<corbelin::ILogService> log);

  // Reads the shipped locales and chooses one as above. Runs once per app
  // run, after the player data are loaded.
  void InitLocalization();

  // Selects `locale` in the facility, makes it current and stores its code.
  void SetCurrentLocale(const platform::Locale& locale);

  // The locale in use; none before InitLocalization (or with none shipped).
  const std::optional<platform::Locale>& CurrentLocale() const { return currentLocale_; }

  // The shipped locales by code, as read by InitLocalization.
  const std::map<std::string, platform::Locale, std::less<>>& Locales() const { return idToLocale_; }

  // The text of `entryKey` in "Data" for the selected locale; the key itself
  // when there is no such entry. A table that does not read fails the task.
  platform::Task<std::string> ConvertToLocaleLanguage(const std::string& entryKey) const;

 private:
  std::optional<platform::Locale> FirstRunChoice() const;

  std::shared_ptr<LocalizationLocalData> localData_;
  std::shared_ptr<corbelin::ILogService> log_;
  std::map<std::string, platform::Locale, std::less<>> idToLocale_;
  std::optional<platform::Locale> currentLocale_;
};

}  // namespace pellucor

#include "halvane/extension/localization_helper.h"

#include <exception>
#include <optional>

#include "platform/localization/localization.h"

namespace halvane {

platform::Task<std::string> LocalizationHelper::GetLocalizationString(const std::string& tableName,
                                                                      const std::string& entryKey) {
  try {
    std::shared_ptr<const platform::StringTable> table = platform::Localization::GetTable(tableName);
    std::optional<platform::Locale> locale = platform::Localization::SelectedLocale();
    if (table && locale) {
      if (std::optional<std::string> text = table->GetEntry(locale->Code, entryKey)) {
        return platform::Task<std::string>::FromResult(std::move(*text));
      }
    }
    return platform::Task<std::string>::FromResult(entryKey);
  } catch (...) {
    return platform::Task<std::string>::FromException(std::current_exception());
  }
}

}  // namespace halvane

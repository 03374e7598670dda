/*
 * Checks how LocalizationSystem picks a locale, keeps it in the player's record and turns keys
 * into texts, then checks the shipped string table itself. Locales, device culture and the
 * resource root are static state shared by the whole process, so the fixture resets them around a
 * test. The tests set that state first and then call InitLocalization, which makes the choice.
 * Lookups follow the chosen locale and fall back to the key.
 */
#include "pellucor/scenes/localization/localization_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pellucor/support/shipped_tables.h"
#include "platform/core/device.h"
#include "platform/resources/resources.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace pellucor {
namespace {

using platform::Locale;
using platform::Localization;

class LocalizationSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Reset();
    platform::Device::Reset();
  }
  void TearDown() override {
    Localization::Reset();
    platform::Device::Reset();
    // One test points the root at a temporary directory local to its body, which is gone by the
    // time this runs; later tests need the normal root back.
    platform::Resources::ResetRoot();
  }
  std::shared_ptr<LocalizationLocalData> data_ = std::make_shared<LocalizationLocalData>();
  std::shared_ptr<test_support::RecordingLogService> log_ =
      std::make_shared<test_support::RecordingLogService>();
  // Must stay below data_ and log_: members are initialized in declaration order, and this one
  // copies both pointers.
  LocalizationSystem system_{data_, log_};
};

const Locale kEnglish{"en-EN", "English"};
const Locale kFrench{"fr-FR", "French"};
const Locale kVietnamese{"vi-VN", "Vietnamese"};

TEST_F(LocalizationSystemTest, ChoosesStoredThenDeviceCultureThenSelectionThenEnglish) {
  struct Case {
    const char* name;
    std::vector<Locale> shipped;
    // Empty stands for a first run, with nothing stored yet.
    std::string stored;
    std::string culture;
    std::optional<Locale> selected;
    // nullopt means that no locale can be chosen at all.
    std::optional<std::string> chosen;
    std::vector<std::string> logKinds;
  };
  const std::vector<Locale> all{kEnglish, kFrench, kVietnamese};
  // The cases step down the order of preference. In FirstRunCultureMatch the culture "FR-fr" still
  // finds "fr-FR", so case is ignored, and it beats the Vietnamese selection. With no English
  // shipped, the first of the list wins, here "vi-VN".
  const std::vector<Case> cases = {
      {"StoredWinsOverCultureAndSelection", all, "vi-VN", "fr-FR", kFrench, "vi-VN", {}},
      {"FirstRunCultureMatch", all, "", "FR-fr", kVietnamese, "fr-FR", {}},
      {"FirstRunSelection", all, "", "de-DE", kVietnamese, "vi-VN", {}},
      {"FirstRunEnglish", all, "", "de-DE", std::nullopt, "en-EN", {}},
      {"StaleStoredChoosesByCulture", all, "de-DE", "fr-FR", std::nullopt, "fr-FR", {"warning"}},
      {"StaleStoredFallsBackToEnglish", all, "de-DE", "ja-JP", std::nullopt, "en-EN", {"warning"}},
      {"NoEnglishShippedTakesTheFirst", {kVietnamese, kFrench}, "", "ja-JP", std::nullopt, "vi-VN", {}},
      {"NothingShipped", {}, "fr-FR", "fr-FR", std::nullopt, std::nullopt, {"warning", "error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, and InitLocalization writes the selected locale, so
    // without this reset one case's choice would leak into the next.
    Localization::Reset();
    Localization::SetAvailableLocales(c.shipped);
    Localization::SetSelectedLocale(c.selected);
    platform::Device::SetCultureName(c.culture);
    // A fresh record per case, since the chosen code is written back into it and would count as
    // stored in the next case.
    auto data = std::make_shared<LocalizationLocalData>();
    data->CurrentLocale = c.stored;
    auto log = std::make_shared<test_support::RecordingLogService>();
    LocalizationSystem system(data, log);

    system.InitLocalization();

    if (c.chosen) {
      ASSERT_TRUE(system.CurrentLocale().has_value());
      EXPECT_EQ(system.CurrentLocale()->Code, *c.chosen);
      // The choice has to reach the system, the shared Localization and the record alike.
      ASSERT_TRUE(Localization::SelectedLocale().has_value());
      EXPECT_EQ(Localization::SelectedLocale()->Code, *c.chosen);
      EXPECT_EQ(data->CurrentLocale, *c.chosen);
    } else {
      EXPECT_FALSE(system.CurrentLocale().has_value());
      EXPECT_EQ(data->CurrentLocale, c.stored) << "nothing chosen, nothing overwritten";
    }
    EXPECT_EQ(system.Locales().size(), c.shipped.size());
    std::vector<std::string> kinds;
    for (const auto& line : log->lines) kinds.push_back(line.kind);
    // Compares the full list in order, so a case with no expected kinds also proves that nothing
    // was logged.
    EXPECT_EQ(kinds, c.logKinds);
    if (!c.logKinds.empty() && c.logKinds[0] == "warning") {
      EXPECT_NE(log->lines[0].text.find(c.stored), std::string::npos) << "names the stale code";
    }
  }
}

TEST_F(LocalizationSystemTest, ThePlayersPickIsStoredAndWinsOverALaterDeviceCulture) {
  Localization::SetAvailableLocales({kEnglish, kFrench});
  platform::Device::SetCultureName("fr-FR");
  system_.InitLocalization();
  ASSERT_EQ(data_->CurrentLocale, "fr-FR");

  system_.SetCurrentLocale(kEnglish);
  EXPECT_EQ(data_->CurrentLocale, "en-EN");
  EXPECT_EQ(Localization::SelectedLocale(), kEnglish);

  // The next run: the same record, the device still in French.
  Localization::Reset();
  // The device culture is not reset, so only the stored "en-EN" can make the next run English; by
  // culture it would be French again.
  Localization::SetAvailableLocales({kEnglish, kFrench});
  LocalizationSystem nextRun(data_, log_);
  nextRun.InitLocalization();
  EXPECT_EQ(nextRun.CurrentLocale(), kEnglish);
}

std::string Text(const LocalizationSystem& system, const std::string& key) {
  platform::Task<std::string> task = system.ConvertToLocaleLanguage(key);
  // Nothing here runs a loop or a frame, so the lookup has to be complete on return.
  EXPECT_TRUE(task.IsDone());
  return task.Result();
}

TEST_F(LocalizationSystemTest, ShippedTextsInTheChosenLocaleAndAMissingEntryIsItsKey) {
  EXPECT_EQ(Text(system_, "AdsNotAvailable_Title"), "AdsNotAvailable_Title") << "no locale chosen yet";
  system_.InitLocalization();
  // This test sets no locales, so English comes from what Localization offers after a reset. The
  // extra parentheses keep the macro from splitting the braces at the comma.
  ASSERT_EQ(system_.CurrentLocale(), (Locale{"en-EN", "English"}));
  EXPECT_EQ(Text(system_, "AdsNotAvailable_Title"), "Oops!");
  EXPECT_EQ(Text(system_, "No such entry"), "No such entry");
  EXPECT_EQ(Text(system_, ""), "");
}

TEST_F(LocalizationSystemTest, ALocaleWithoutAColumnGivesKeysAndABrokenTableFailsTheTask) {
  platform::TempDir dir{"localization-system"};
  std::filesystem::create_directories(dir.Path() / "Localization");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(dir.Path() / "Localization" / "Data.csv") << "Key,en-EN\nHello,Hi\n";
  platform::Resources::SetRoot(dir.Path());
  Localization::SetAvailableLocales({kEnglish, kFrench});
  platform::Device::SetCultureName("fr-FR");
  system_.InitLocalization();
  // French is available and chosen, but the table has only an en-EN column, so the key comes back.
  EXPECT_EQ(Text(system_, "Hello"), "Hello");
  system_.SetCurrentLocale(kEnglish);
  EXPECT_EQ(Text(system_, "Hello"), "Hi");

  Localization::Reset();
  // The quote before Hi is not closed, which makes the table malformed. The reset above lets the
  // next lookup read this new content instead of the table already loaded.
  std::ofstream(dir.Path() / "Localization" / "Data.csv") << "Key,en-EN\nHello,\"Hi\n";
  // With no locale selected a lookup just returns its key, and the broken table would go
  // unnoticed.
  Localization::SetSelectedLocale(kEnglish);
  // Called directly because Text would let the exception escape; the failure is held in the
  // finished task until Result() is called.
  platform::Task<std::string> task = system_.ConvertToLocaleLanguage("Hello");
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW((void)task.Result(), std::runtime_error);
}

// Every text key that the shipped tables hand to the string table has an
// English text there.
TEST_F(LocalizationSystemTest, ShippedDataKeysHaveEnglishTexts) {
  auto table = Localization::GetTable("Data");
  ASSERT_NE(table, nullptr);
  const auto notices = testing::ReadShipped<PopupNotifyDataBlueprint>();
  const auto categories = testing::ReadShipped<UpgradeDecorationCategoryBlueprint>();
  const auto items = testing::ReadShipped<halvane::HalvaneItemBlueprint>();
  const auto selections = testing::ReadShipped<SelectionDataBlueprint>();
  std::vector<std::string> keys{"Unlock", "Get"};
  for (const auto& [id, row] : *notices) {
    keys.push_back(row.Title);
    keys.push_back(row.Content);
  }
  // For categories the row's id is itself the text key.
  for (const auto& [id, row] : *categories) keys.push_back(row.Id);
  for (const auto& [id, row] : *items) keys.push_back(row.Name);
  for (const auto& [id, row] : *selections) keys.push_back(row.Title);
  // Guards against tables that load empty, which would let the loop below pass with little
  // checked: two keys are fixed, so at least nine must come from rows.
  ASSERT_GT(keys.size(), 10U);
  for (const std::string& key : keys) {
    EXPECT_TRUE(table->GetEntry("en-EN", key).has_value()) << key;
  }
  std::vector<std::string> codes;
  for (const Locale& locale : Localization::AvailableLocales()) codes.push_back(locale.Code);
  EXPECT_NE(std::find(codes.begin(), codes.end(), "en-EN"), codes.end());
  // A locale on offer without a column would show players bare keys.
  for (const std::string& code : codes) EXPECT_TRUE(table->HasLocale(code)) << code;
}

}  // namespace
}  // namespace pellucor

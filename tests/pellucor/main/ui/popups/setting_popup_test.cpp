// The game's settings popup: the creative buttons always hidden, and the
// language list of the shipped locales, showing the one in use and making a
// picked one the game's locale.

#include "pellucor/main/ui/popups/setting_popup_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pellucor/models/user_data/localization_local_data.h"
#include "pellucor/support/widget_world.h"
#include "platform/localization/localization.h"
#include "platform/ui/dropdown.h"

namespace pellucor {
namespace {

// The order matters: the dropdown's options follow the available locales, so English is option 0
// and French is option 1 throughout these tests.
const platform::Locale kSettingsEnglish{"en-EN", "English"};
const platform::Locale kSettingsFrench{"fr-FR", "Francais"};

class SettingPopupTest : public testing::WidgetWorld {
 protected:
  // The locales are set before the boot so that the systems start with these two. English is then
  // made current, so each test begins at option 0 whatever a previous one had picked.
  SettingPopupTest() {
    platform::Localization::SetAvailableLocales({kSettingsEnglish, kSettingsFrench});
    BootWidgets();
    localization = Resolve<LocalizationSystem>();
    localization->SetCurrentLocale(kSettingsEnglish);
  }
  // The available and selected locales are static state that outlives the fixture. Without the
  // reset they would leak into the next test in the same process.
  ~SettingPopupTest() override { platform::Localization::Reset(); }

  // A missing popup is reported but still returned, because gtest's fatal assertions can't be used
  // in a function that returns a value.
  std::shared_ptr<SettingPopupPresenter> Open() {
    auto popup = Await(Resolve<ScreenProvider>()->ShowPopup<SettingPopupPresenter>());
    EXPECT_TRUE(popup);
    return popup;
  }
  static std::vector<std::string> OptionTexts(const platform::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.Options()) texts.push_back(option.text);
    return texts;
  }
  // A tap on the open list's item of `option`, as the event system routes it.
  static void TapItem(platform::Dropdown& dropdown, int option) {
    // The first click opens the list, since its items are looked up in the open list. A failed
    // ASSERT leaves just this helper and not the calling test, whose later checks then fail as
    // well.
    dropdown.OnPointerClick({});
    ASSERT_TRUE(dropdown.IsExpanded());
    auto items = dropdown.List()->GetComponentsInChildren<platform::DropdownItem>();
    // Guards the index below: for option 1 the list needs at least two items.
    ASSERT_GT(items.size(), static_cast<std::size_t>(option));
    items[static_cast<std::size_t>(option)]->OnPointerClick({});
  }

  std::shared_ptr<LocalizationSystem> localization;
};

TEST_F(SettingPopupTest, TheLanguageListOffersTheShippedLocalesAndAPickIsTheGamesLocaleAtOnce) {
  auto popup = Open();
  SettingPopupView& view = *popup->View();
  EXPECT_FALSE(view.NextButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view.PrevButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view.LevelText()->GetGameObject().ActiveSelf());
  platform::Dropdown& languages = *view.LanguageDropdown();
  EXPECT_EQ(OptionTexts(languages), (std::vector<std::string>{"English", "Francais"}));
  EXPECT_EQ(languages.Value(), 0);

  TapItem(languages, 1);
  // Fatal, because the locale is dereferenced on the next line.
  ASSERT_TRUE(localization->CurrentLocale());
  EXPECT_EQ(localization->CurrentLocale()->Code, "fr-FR");
  // The pick has to arrive in three places: the localization system, the platform's static
  // selection and the saved local data. Each is checked by itself, since one could be updated
  // without the others.
  EXPECT_EQ(platform::Localization::SelectedLocale(), kSettingsFrench);
  EXPECT_EQ(Resolve<LocalizationLocalData>()->CurrentLocale, "fr-FR") << "stored for the next start";
  EXPECT_FALSE(languages.IsExpanded());

  // Opened again, the list is rebuilt and shows the locale in use.
  Await(popup->CloseViewAsync());
  // The dropdown is taken from the popup anew, as the reference held from the first opening
  // belongs to the closed one. Exactly two texts also show that rebuilding doesn't append to the
  // earlier options.
  popup = Open();
  EXPECT_EQ(OptionTexts(*popup->View()->LanguageDropdown()), (std::vector<std::string>{"English", "Francais"}));
  EXPECT_EQ(popup->View()->LanguageDropdown()->Value(), 1);
  ExpectNothingUnseen();
}

TEST_F(SettingPopupTest, ALocaleNamedByNoOptionLeavesTheChoiceAsItIs) {
  auto popup = Open();
  platform::Dropdown& languages = *popup->View()->LanguageDropdown();
  // Moves the list to option 1 without raising its change event, so the game's locale stays
  // English. Starting from 1 rather than 0 makes a fallback to the first option noticeable.
  languages.SetValueWithoutNotify(1);
  // German isn't among the two available locales, so ShowCurrentLanguage finds no option to match
  // it.
  localization->SetCurrentLocale(platform::Locale{"de-DE", "Deutsch"});
  popup->ShowCurrentLanguage();
  EXPECT_EQ(languages.Value(), 1);
  EXPECT_EQ(localization->CurrentLocale()->Code, "de-DE") << "and nothing chosen in its place";
}

}  // namespace
}  // namespace pellucor

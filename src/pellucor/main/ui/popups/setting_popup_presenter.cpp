/*
 * Runs the settings popup's language list, hides the creative controls and asks for an ad, on top
 * of what the base popup does. Options and locales are tied by position: options are added in the
 * order of AvailableLocales, so the index the dropdown reports picks the locale directly. The
 * other way round, ShowCurrentLanguage finds the option by the locale's name.
 */
#include "pellucor/main/ui/popups/setting_popup_presenter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corbelin/screenflow/mvp/view_references.h"
#include "platform/localization/localization.h"

namespace pellucor {

void SettingPopupView::AwakeEngineEvent() {
  HalvaneSettingPopupView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  // Until this runs, the copied references are still the template's, so they must not be used
  // before the view has woken.
  closeButton = corbelin::ReaimAtCopy(closeButton, self);
  nextButton = corbelin::ReaimAtCopy(nextButton, self);
  prevButton = corbelin::ReaimAtCopy(prevButton, self);
  levelText = corbelin::ReaimAtCopy(levelText, self);
  languageDropdown = corbelin::ReaimAtCopy(languageDropdown, self);
}

SettingPopupPresenter::SettingPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController,
    std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<LocalizationSystem> localizationSystem)
    : HalvaneSettingPopupPresenterOf(std::move(signalBus), std::move(settingDataController)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      localizationSystem_(std::move(localizationSystem)) {}

platform::Task<> SettingPopupPresenter::BindData() {
  adServiceWrapper_->ShowMREC<SettingPopupPresenter>(corbelin::AdViewPosition::BottomCenter);
  // Only the base's task is returned, so a caller waiting on it does not wait for the ad.
  return HalvaneSettingPopupPresenterOf::BindData();
}

void SettingPopupPresenter::OnViewReady() {
  HalvaneSettingPopupPresenterOf::OnViewReady();
  SettingPopupView* view = View();
  if (!view) return;
  if (platform::Button* close = view->CloseButton()) closeClicked_ = close->OnClick().Subscribe([this] { CloseView(); });
  SetActiveCreativeButton(false);
  InitLanguageDropdown();
}

void SettingPopupPresenter::SetActiveCreativeButton(bool isActive) {
  SettingPopupView* view = View();
  if (!view) return;
  if (platform::Button* b = view->NextButton()) b->GetGameObject().SetActive(isActive);
  if (platform::Button* b = view->PrevButton()) b->GetGameObject().SetActive(isActive);
  if (platform::Text* t = view->LevelText()) t->GetGameObject().SetActive(isActive);
}

void SettingPopupPresenter::InitLanguageDropdown() {
  SettingPopupView* view = View();
  platform::Dropdown* dropdown = view ? view->LanguageDropdown() : nullptr;
  if (!dropdown) return;
  // Options already in the dropdown must go first: one left over would shift each index that
  // OnSelectLanguage receives.
  dropdown->ClearOptions();
  std::vector<std::string> names;
  for (const platform::Locale& locale : platform::Localization::AvailableLocales()) names.push_back(locale.Name);
  dropdown->AddOptions(names);
  // Subscribed before the current language is shown; if SetValue reports a change,
  // OnSelectLanguage just sets the locale already in use.
  languageChanged_ = dropdown->OnValueChanged().Subscribe([this](const int& index) { OnSelectLanguage(index); });
  ShowCurrentLanguage();
}

void SettingPopupPresenter::ShowCurrentLanguage() {
  SettingPopupView* view = View();
  platform::Dropdown* dropdown = view ? view->LanguageDropdown() : nullptr;
  const std::optional<platform::Locale>& current = localizationSystem_->CurrentLocale();
  if (!dropdown || !current) return;
  const auto& options = dropdown->Options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The first match wins: with the current locale's name at the second option, i is 1 and the
    // search ends there.
    if (options[i].text == current->Name) {
      dropdown->SetValue(static_cast<int>(i));
      return;
    }
  }
}

void SettingPopupPresenter::OnSelectLanguage(int index) {
  const std::vector<platform::Locale>& locales = platform::Localization::AvailableLocales();
  // With three locales, 0 to 2 pass while -1 and 3 are ignored. The negative test must come before
  // the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(locales.size())) return;
  localizationSystem_->SetCurrentLocale(locales[static_cast<std::size_t>(index)]);
}

}  // namespace pellucor

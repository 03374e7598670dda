#pragma once
// The game's settings popup: the template's sound, music and vibration
// switches, a close button, the creative-mode level buttons, always hidden
// here, and the language list: one option per shipped locale (by its
// display name, in the localization facility's order) showing the locale in
// use; picking one makes it the game's locale at once. Opening it asks for a
// medium-rectangle ad at the bottom.

#include <memory>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "halvane/scenes/popups/halvane_setting_popup_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace pellucor {

class SettingPopupView : public platform::Cloneable<SettingPopupView, halvane::HalvaneSettingPopupView> {
 public:
  SettingPopupView() = default;
  SettingPopupView(const SettingPopupView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::Button> closeButton;
  platform::ObjectRef<platform::Button> nextButton;
  platform::ObjectRef<platform::Button> prevButton;
  platform::ObjectRef<platform::Text> levelText;
  platform::ObjectRef<platform::Dropdown> languageDropdown;

  platform::Button* CloseButton() const { return closeButton.Get(); }
  platform::Button* NextButton() const { return nextButton.Get(); }
  platform::Button* PrevButton() const { return prevButton.Get(); }
  platform::Text* LevelText() const { return levelText.Get(); }
  platform::Dropdown* LanguageDropdown() const { return languageDropdown.Get(); }

 protected:
  void AwakeEngineEvent() override;
};

class SettingPopupPresenter : public halvane::HalvaneSettingPopupPresenterOf<SettingPopupView> {
 public:
  static constexpr corbelin::PopupInfo<SettingPopupPresenter> kPopupInfo{"SettingPopupView", true, false, true};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneSettingDataController,
                                  halvane::HalvaneAdServiceWrapper, LocalizationSystem>;

  SettingPopupPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                        std::shared_ptr<halvane::HalvaneSettingDataController> settingDataController,
                        std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper,
                        std::shared_ptr<LocalizationSystem> localizationSystem);

  // The ad, then the template's binding.
  platform::Task<> BindData() override;
  // Shows or hides the next and previous level buttons and the level text.
  void SetActiveCreativeButton(bool isActive);
  // One option per available locale, then the locale in use chosen.
  void InitLanguageDropdown();
  // Chooses the option of the current locale's display name; none matching
  // leaves the choice as it is.
  void ShowCurrentLanguage();
  // Makes the available locale at `index` the game's locale.
  void OnSelectLanguage(int index);

 protected:
  void OnViewReady() override;

 private:
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
  platform::Subscription closeClicked_;
  platform::Subscription languageChanged_;
};

}  // namespace pellucor

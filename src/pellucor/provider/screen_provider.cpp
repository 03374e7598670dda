/*
 * Turns popup requests into models and opens them through the ShowPopup templates, while the
 * remaining methods forward to the screen manager. A notice gets its texts from a table row and
 * the localization system before its model is built.
 */
#include "pellucor/provider/screen_provider.h"

#include "pellucor/main/ui/popups/unlock_item_popup_presenter.h"

namespace pellucor {

ScreenProvider::ScreenProvider(std::shared_ptr<corbelin::IScreenManager> screenManager,
                               std::shared_ptr<PopupNotifyDataBlueprint> popupNotifyDataBlueprint,
                               std::shared_ptr<LocalizationSystem> localizationSystem)
    : screenManager_(std::move(screenManager)),
      popupNotifyDataBlueprint_(std::move(popupNotifyDataBlueprint)),
      localizationSystem_(std::move(localizationSystem)) {}

platform::Task<std::shared_ptr<NotificationPopupPresenter>> ScreenProvider::ShowNotify(
    std::string popupId, bool showMREC, std::function<void()> okAction, std::function<void()> cancelAction) {
  // Kept as a local copy, so the row's texts stay valid across the awaits below. The lookup comes
  // first, so an unknown id fails before any text is localized.
  const NotifyDataRecord record = popupNotifyDataBlueprint_->GetDataById(popupId);
  std::string title = co_await localizationSystem_->ConvertToLocaleLanguage(record.Title);
  std::string content = co_await localizationSystem_->ConvertToLocaleLanguage(record.Content);
  // The model takes the cancel action before the OK action, the reverse of this method's
  // parameters. Both have the same type, so swapping them would still compile and exchange the
  // buttons' effects.
  auto model = std::make_shared<NotificationPopupModel>(std::move(title), std::move(content), showMREC,
                                                        std::move(cancelAction), std::move(okAction));
  co_return co_await ShowPopup<NotificationPopupPresenter, NotificationPopupModel>(std::move(model));
}

platform::Task<> ScreenProvider::ShowUnlockItem(std::string title, std::string itemName,
                                                std::string itemAddressableId, bool showMREC) {
  auto model = std::make_shared<UnlockItemModel>(std::move(title), std::move(itemName), std::move(itemAddressableId),
                                                 showMREC);
  // The presenter is dropped; the caller only learns that the opening has finished or failed.
  co_await ShowPopup<UnlockItemPopupPresenter, UnlockItemModel>(std::move(model));
}

platform::Task<> ScreenProvider::CloseAllScreen() { return screenManager_->CloseAllScreenAsync(); }

std::shared_ptr<corbelin::IScreenPresenter> ScreenProvider::CurrentActiveScreen() const {
  // A single reading of the current value; a caller that waits for a screen has to ask again.
  return screenManager_->CurrentActiveScreen().Value();
}

platform::ObjectRef<corbelin::RootUICanvas> ScreenProvider::RootUICanvas() const {
  return screenManager_->RootUICanvas();
}

}  // namespace pellucor

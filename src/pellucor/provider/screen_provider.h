#pragma once
// The game's one door to the screen manager. Game states, presenters,
// popups and systems open screens through it, never through the manager:
// a screen replaces everything that is open, a popup is laid over what is
// open. Stateless between calls (the stack, the presenter cache and the
// current screen live in the screen manager); made once for the whole app.
//
// Frame loop only. Requests that overlap interleave at their awaits: a
// close-all affects only what was open when it started.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "corbelin/screenflow/ui_roots/root_ui_canvas.h"
#include "pellucor/blueprints/popup_notify_data_blueprint.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/scenes/localization/localization_system.h"
#include "platform/di/inject.h"
#include "platform/tasks/task.h"

namespace pellucor {

class ScreenProvider {
 public:
  using Inject = platform::Inject<corbelin::IScreenManager, PopupNotifyDataBlueprint, LocalizationSystem>;

  ScreenProvider(std::shared_ptr<corbelin::IScreenManager> screenManager,
                 std::shared_ptr<PopupNotifyDataBlueprint> popupNotifyDataBlueprint,
                 std::shared_ptr<LocalizationSystem> localizationSystem);

  // Closes every open screen and popup, then opens TPresenter; null (with
  // the screen manager's error logged) when no such screen can be made.
  template <class TPresenter>
  platform::Task<std::shared_ptr<TPresenter>> ShowScreen() {
    co_await CloseAllScreen();
    co_return co_await screenManager_->OpenScreen<TPresenter>();
  }
  // The same, the model bound before the view opens.
  template <class TPresenter, class TModel>
  platform::Task<std::shared_ptr<TPresenter>> ShowScreen(std::shared_ptr<TModel> model) {
    co_await CloseAllScreen();
    co_return co_await screenManager_->OpenScreen<TPresenter, TModel>(std::move(model));
  }

  // Opens TPresenter over what is open.
  template <class TPresenter>
  platform::Task<std::shared_ptr<TPresenter>> ShowPopup() {
    return screenManager_->OpenScreen<TPresenter>();
  }
  template <class TPresenter, class TModel>
  platform::Task<std::shared_ptr<TPresenter>> ShowPopup(std::shared_ptr<TModel> model) {
    return screenManager_->OpenScreen<TPresenter, TModel>(std::move(model));
  }

  // The notice popup of `popupId` ("PopupNotifyData"), its title and text
  // localized here. An id the table lacks fails the task with the table's
  // missing-id error and opens nothing.
  platform::Task<std::shared_ptr<NotificationPopupPresenter>> ShowNotify(std::string popupId, bool showMREC,
                                                                        std::function<void()> okAction = {},
                                                                        std::function<void()> cancelAction = {});
  // The item-unlocked popup; the keys are handed over unlocalized.
  platform::Task<> ShowUnlockItem(std::string title, std::string itemName, std::string itemAddressableId,
                                  bool showMREC);

  platform::Task<> CloseAllScreen();

  // The screen manager's top presenter now, or null.
  std::shared_ptr<corbelin::IScreenPresenter> CurrentActiveScreen() const;
  // The current scene's UI canvas.
  platform::ObjectRef<corbelin::RootUICanvas> RootUICanvas() const;

 private:
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  std::shared_ptr<PopupNotifyDataBlueprint> popupNotifyDataBlueprint_;
  std::shared_ptr<LocalizationSystem> localizationSystem_;
};

}  // namespace pellucor

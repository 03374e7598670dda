#pragma once
// The base of the shop screens that the hub opens behind the title
// transition (the skin shop, the decoration upgrade screen). The home
// button asks first with the "Quit" notice; its OK closes the notice and
// the screen, moves the main game back to its home state and lifts the
// transition. Closing the screen by any road puts the title transition up.

#include <memory>
#include <utility>

#include "pellucor/main/ui/base/pellucor_base_screen_presenter.h"
#include "pellucor/main/ui/popups/notification_popup_presenter.h"
#include "pellucor/main/ui/transition/title_transition_presenter.h"
#include "pellucor/main/ui/transition/transition_manager.h"

namespace pellucor {

namespace detail {
// Starts the "Quit" notice; `onQuit` runs on its OK.
platform::Task<std::shared_ptr<NotificationPopupPresenter>> ShowQuitNotice(ScreenProvider& screenProvider,
                                                                           std::function<void()> onQuit);
// Fires ChangeGameStateSignal for the home state.
void RequestHomeState(platform::SignalBus& signalBus);
}  // namespace detail

template <class TView>
class QuitToHomeScreenPresenter : public PellucorBaseScreenPresenter<TView> {
 public:
  QuitToHomeScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                            std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                            std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                            std::shared_ptr<TransitionManager> transitionManager)
      : PellucorBaseScreenPresenter<TView>(std::move(signalBus), std::move(inventoryDataController),
                                           std::move(screenProvider), container),
        transitionManager_(std::move(transitionManager)) {}

  // Opens the "Quit" notice (not awaited).
  void OnClickHome() { HomeAsync().Forget(); }

  // The base close (not awaited), then the title transition is shown.
  platform::Task<> CloseViewAsync() override {
    const std::shared_ptr<TransitionManager> transitions = transitionManager_;
    PellucorBaseScreenPresenter<TView>::CloseViewAsync().Forget();
    co_await transitions->template ShowTransition<TitleTransitionPresenter>();
  }

 protected:
  const std::shared_ptr<TransitionManager>& Transitions() const { return transitionManager_; }

 private:
  platform::Task<> HomeAsync() {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    auto quit = [this] { QuitAsync().Forget(); };
    quitNotice_ = co_await detail::ShowQuitNotice(*this->Provider(), quit);
  }

  platform::Task<> QuitAsync() {
    const std::shared_ptr<corbelin::IScreenPresenter> keep = this->shared_from_this();
    const std::shared_ptr<TransitionManager> transitions = transitionManager_;
    // The notice is closed to the end first: the screen manager reopens a
    // screen left under a popup whose close ends later than its own.
    if (std::shared_ptr<NotificationPopupPresenter> notice = std::exchange(quitNotice_, nullptr)) {
      co_await notice->CloseViewAsync();
    }
    co_await CloseViewAsync();
    detail::RequestHomeState(this->SignalBus());
    co_await transitions->HideTransition();
  }

  std::shared_ptr<TransitionManager> transitionManager_;
  std::shared_ptr<NotificationPopupPresenter> quitNotice_;
};

}  // namespace pellucor

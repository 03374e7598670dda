/*
 * Holds the two steps of the quit road that do not depend on the view type, so the template in the
 * header can use them without including the home state or the signal.
 */
#include "pellucor/main/ui/shop/quit_to_home_screen_presenter.h"

#include <string>
#include <typeinfo>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/game_state/states/home_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor::detail {

platform::Task<std::shared_ptr<NotificationPopupPresenter>> ShowQuitNotice(ScreenProvider& screenProvider,
                                                                           std::function<void()> onQuit) {
  // The caller keeps the returned notice so that it can close it once `onQuit` runs.
  return screenProvider.ShowNotify(std::string(NotifyId::Quit), true, std::move(onQuit));
}

void RequestHomeState(platform::SignalBus& signalBus) { signalBus.Fire(ChangeGameStateSignal{typeid(HomeState)}); }

}  // namespace pellucor::detail

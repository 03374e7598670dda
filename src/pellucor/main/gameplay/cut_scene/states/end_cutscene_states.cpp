/*
 * Runs an ending as one coroutine: a popup when offline, a wait for the connection, then the level
 * pass and the replay screen. Two checks guard the code after the wait: the alive token for a
 * state that has ended and the visit number for one that was left.
 */
#include "pellucor/main/gameplay/cut_scene/states/end_cutscene_states.h"

#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "pellucor/main/ui/screen/cut_scene/replay_screen_presenter.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

platform::Task<> EndCutsceneState::EnterAsync() {
  const std::shared_ptr<const bool> alive = AliveToken();
  const std::uint64_t visit = BeginVisit();
  if (!internetService_->IsInternetAvailable()) {
    co_await ScreenProvider->ShowPopup<ConnectErrorPopupPresenter>();
    platform::ThrowIfEnded(alive, "EndCutsceneState");
  }
  // The wait may outlast this state, so the predicate captures its own shared pointers and does
  // not touch `this`.
  const std::shared_ptr<halvane::InternetService> internet = internetService_;
  const std::shared_ptr<pellucor::ScreenProvider> screens = ScreenProvider;
  const auto online = [internet, screens] {
    if (!internet->IsInternetAvailable()) return false;
    return !std::dynamic_pointer_cast<ConnectErrorPopupPresenter>(screens->CurrentActiveScreen());
  };
  co_await platform::WaitUntil(online);
  // This check must stay ahead of Visit(), which reads this object.
  platform::ThrowIfEnded(alive, "EndCutsceneState");
  // Left meanwhile (the player went home): the level is not passed.
  if (visit != Visit()) co_return;
  levelDataHandler_->PassLevel();
  co_await ScreenProvider->ShowScreen<ReplayScreenPresenter>(std::make_shared<ReplayScreenModel>(CutSceneOption()));
}

}  // namespace pellucor

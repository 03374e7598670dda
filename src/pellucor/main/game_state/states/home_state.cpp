/*
 * Runs the home hub's entry as a detached task that can outlive the visit, or even the state, that
 * started it. Each wait is therefore followed by a check that the state still exists, and the
 * steps that change the hub also need the same visit to be current. Exit ends the visit by
 * clearing entered_, which makes a pending entry stop at its next check.
 */
#include "pellucor/main/game_state/states/home_state.h"

#include <algorithm>
#include <string>
#include <utility>

#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/home/home_screen_presenter.h"
#include "pellucor/main/ui/connect_error/connect_error_popup_presenter.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

HomeState::HomeState(std::shared_ptr<ScreenProvider> screenProvider,
                     std::shared_ptr<LevelCutsceneManager> levelCutsceneManager,
                     std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                     std::shared_ptr<halvane::InternetService> internetService,
                     std::shared_ptr<UserLocalDataController> userLocalDataController,
                     std::shared_ptr<UpdateCatStatHandler> updateCatStatHandler,
                     std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                     std::shared_ptr<ClickableItemSystem> clickableItemSystem,
                     std::shared_ptr<corbelin::IAudioService> audioService)
    : screenProvider_(std::move(screenProvider)),
      levelCutsceneManager_(std::move(levelCutsceneManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      internetService_(std::move(internetService)),
      userLocalDataController_(std::move(userLocalDataController)),
      updateCatStatHandler_(std::move(updateCatStatHandler)),
      gameplayMiscParamBlueprint_(std::move(gameplayMiscParamBlueprint)),
      clickableItemSystem_(std::move(clickableItemSystem)),
      audioService_(std::move(audioService)) {}

void HomeState::Exit() {
  // Without this, an entry still waiting for the connection could turn the touches back on after
  // they were turned off below.
  entered_ = false;
  clickableItemSystem_->SetActiveSystem(false);
}

namespace {
constexpr const char* kHomeStateOwner = "HomeState";
}  // namespace

platform::Task<> HomeState::EnterAsync() {
  const std::shared_ptr<const bool> alive = alive_.Token();
  const std::uint64_t visit = ++visit_;
  entered_ = true;
  // The flag alone is not enough: if visit 1 is left while waiting and visit 2 begins, entered_ is
  // true again, but 2 differs from 1 and the old entry stops. The lambda reads members, so call it
  // only after ThrowIfEnded.
  const auto stillHere = [this, visit] { return entered_ && visit_ == visit; };
  audioService_->PlayPlayList(std::string(SoundId::BgSound), false, 1.0F, 1.0F, false);
  // Before the screen opens: opening it plays the age animation, which
  // clears the age flag the choice reads.
  ShowSuggestion();
  const std::shared_ptr<HomeScreenPresenter> home = co_await screenProvider_->ShowScreen<HomeScreenPresenter>();
  platform::ThrowIfEnded(alive, kHomeStateOwner);
  if (!stillHere()) co_return;
  const platform::ObjectRef<HomeScreenView> view = home ? home->View() : nullptr;
  // False shuts the screen's input off and true, at the end of the entry, lets it through again.
  // The view is fetched anew each time because it may be gone after a wait.
  if (HomeScreenView* locked = view.Get()) locked->BlockRaycast(false);
  levelCutsceneManager_->PreLoadCurrentLevel();
  if (!internetService_->IsInternetAvailable()) {
    co_await screenProvider_->ShowPopup<ConnectErrorPopupPresenter>();
    platform::ThrowIfEnded(alive, kHomeStateOwner);
  }
  // The condition holds the service itself, not this state, because it can still be polled after
  // the state is destroyed.
  const std::shared_ptr<halvane::InternetService> internet = internetService_;
  const auto online = [internet] { return internet->IsInternetAvailable(); };
  co_await platform::WaitUntil(online);
  platform::ThrowIfEnded(alive, kHomeStateOwner);
  if (!stillHere()) co_return;
  clickableItemSystem_->SetActiveSystem(true);
  if (HomeScreenView* unlocked = view.Get()) unlocked->BlockRaycast(true);
}

void HomeState::ShowSuggestion() {
  bool skinGift = false;
  bool decorGift = false;
  if (const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData()) {
    const int months = cat->CatStat.Months;
    const bool ageFlag = updateCatStatHandler_->CanUpdateCatAge();
    const std::vector<std::int32_t>& decorAges = gameplayMiscParamBlueprint_->AgeShowDecorGift;
    // With the age flag set, 24 months gives a skin gift and 25 does not; 0 months also passes the
    // test. Both gifts can be on at once if 24 is a listed decoration age too.
    skinGift = months % 12 == 0 && ageFlag;
    decorGift = std::find(decorAges.begin(), decorAges.end(), months) != decorAges.end() && ageFlag;
  }
  // The food items are the fallback, also when there is no cat data, so the home room is on in
  // every case.
  nextGameStateHandler_->SetActiveSubContext(false, false, !(skinGift || decorGift), skinGift, decorGift, false, false,
                                             false);
}

}  // namespace pellucor

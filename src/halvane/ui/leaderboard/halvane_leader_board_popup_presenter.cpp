/*
 * Computes a rank from a level and animates the climb between two such ranks in a popup that
 * closes itself. BindData starts DoAnimation, a coroutine that builds the rows, waits for the list
 * to fill, then scrolls the list under a copy of the player's row. Its waits hang on the token in
 * cts_, and its tweens are collected in tweens_. Dispose relies on both to stop a run midway, and
 * also removes the copy and stops the sound.
 */
#include "halvane/ui/leaderboard/halvane_leader_board_popup_presenter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/core/random_name_generator.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"
#include "platform/ui/canvas_group.h"

namespace halvane {

// The container is held as a plain pointer and not owned, so it has to stay alive until
// DoAnimation has handed it to the list.
HalvaneLeaderBoardPopupPresenter::HalvaneLeaderBoardPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, platform::DiContainer& container,
    std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<HalvaneSoundServices> soundServices)
    : HalvaneBasePopupPresenter(std::move(signalBus)),
      container_(&container),
      levelDataController_(std::move(levelDataController)),
      soundServices_(std::move(soundServices)) {}

void HalvaneLeaderBoardPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  HalvaneLeaderboardPopupView* view = View();
  if (!view) return;
  // Base setup runs first. The subscription is a member because its handler captures this.
  if (platform::Button* close = view->CloseButton.Get()) {
    closeClicked_ = close->OnClick().Subscribe([this] { CloseView(); });
  }
}

int HalvaneLeaderBoardPopupPresenter::GetRankWithLevel(int level) const {
  using V = HalvaneLeaderboardPopupView;
  const V* view = View();
  const int maxLevel = view ? view->MaxLevel : V::DefaultMaxLevel;
  const int lowestRank = view ? view->LowestRank : V::DefaultLowestRank;
  const int highestRank = view ? view->HighestRank : V::DefaultHighestRank;
  // Avoids dividing by zero below; without levels the player counts as being at the top.
  if (maxLevel <= 0) return highestRank;
  const float lowest = static_cast<float>(lowestRank);
  const float range = static_cast<float>(lowestRank - highestRank);
  const float share = static_cast<float>(std::clamp(level, 0, maxLevel)) / static_cast<float>(maxLevel);
  // The fourth root makes early levels gain many ranks and late ones few. With ranks 1000 to 100
  // and MaxLevel 160, level 10 is a share of 1/16, whose fourth root is 0.5, giving 1000 - 0.5 *
  // 900 = 550. Level 0 gives the lowest rank.
  const float rank = lowest - std::sqrt(std::sqrt(share)) * range;
  // The cast drops the fraction, so 549.9 becomes 549, in the player's favour.
  return static_cast<int>(rank);
}

std::string HalvaneLeaderBoardPopupPresenter::GetBetterThanText(int currentRank) const {
  const HalvaneLeaderboardPopupView* view = View();
  const int lowestRank = view ? view->LowestRank : HalvaneLeaderboardPopupView::DefaultLowestRank;
  // The crowd is taken as half as large again as the lowest rank, so even that rank beats someone:
  // with LowestRank 1000, rank 1000 shows 33.33% and rank 550 shows 63.33%.
  const float all = 1.5F * static_cast<float>(lowestRank);
  const float percent = all > 0.0F ? (all - static_cast<float>(currentRank)) / all * 100.0F : 0.0F;
  return fmt::format("you are better than <color=#2DF2FF><size=120%>{:.2f}%</size ></color > of people", percent);
}

void HalvaneLeaderBoardPopupPresenter::SetBetterThan(int rank) {
  HalvaneLeaderboardPopupView* view = View();
  if (platform::Text* text = view ? view->BetterThanText.Get() : nullptr) text->SetText(GetBetterThanText(rank));
}

platform::Task<> HalvaneLeaderBoardPopupPresenter::BindData() {
  // Not awaited, so the caller of BindData is not held up for the seconds the animation lasts.
  DoAnimation().Forget();
  return platform::Task<>::Completed();
}

platform::Task<> HalvaneLeaderBoardPopupPresenter::DoAnimation() {
  // Keeps the presenter alive while the coroutine is suspended, even if its other owners let go of
  // it.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  HalvaneLeaderboardPopupView* view = View();
  HalvaneLeaderboardAdapter* list = view ? view->Adapter.Get() : nullptr;
  if (!view || !list) co_return;

  // [SECTION] the rows: ranks newRank - Margin to oldRank + Margin - 1
  const int level = levelDataController_->GetCurrentLevelData()->Level;
  const int oldRank = GetRankWithLevel(level - 1);
  const int newRank = GetRankWithLevel(level);
  // With old rank 550 and new rank 540 this makes 18 rows, ranks 536 to 553. The new rank sits at
  // index 4 and the old one at index 14. With no rank gained both indexes are Margin and name the
  // same row.
  const int count = oldRank - newRank + 2 * Margin;
  halvane::CountryFlags* flags = view->CountryFlags.Get();
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int kind = platform::Random::Global().IntRange(1, platform::RandomNameGenerator::kRegionKinds + 1);
    rows_.push_back(std::make_shared<HalvaneLeaderboardItemModel>(
        newRank - Margin + i, flags ? flags->GetRandomFlag() : nullptr, platform::RandomNameGenerator::GetRandomName(kind),
        false));
  }
  const int newIndex = Margin;
  const int oldIndex = oldRank - newRank + Margin;
  rows_[static_cast<std::size_t>(newIndex)]->IsYou = true;
  HalvaneLeaderboardItemModel& yours = *rows_[static_cast<std::size_t>(oldIndex)];
  yours.IsYou = true;
  yours.CountryFlag = flags ? flags->GetLocalDeviceFlagByDeviceLang() : nullptr;
  yours.Name = "You";

  soundServices_->PlaySound(std::string(SFXLeaderboard));
  platform::Task<> filling = list->InitItemAdapter(rows_, *container_);
  co_await filling;
  // view and list are raw pointers from before the wait, so they are used again only if the
  // presenter still has the same view.
  if (View() != view) co_return;
  // Targets the row Margin places before the old rank. The later scroll to index 0 is likewise
  // Margin places before the new rank, so the floating copy can stay put while the list moves
  // beneath it.
  list->ScrollTo(oldIndex - Margin);

  // [SECTION] the floating copy of the player's row
  HalvaneLeaderboardItemView* cloneView = nullptr;
  // The list may have no visible holder for the row. The animation then runs without a copy, which
  // is why later steps check cloneRef or yourClone.
  if (corbelin::MyListItemViewsHolder* holder = list->GetItemViewsHolderIfVisible(oldIndex); holder && holder->Root()) {
    platform::GameObject& copy =
        platform::Instantiate(holder->Root()->GetGameObject(), view->YourRankerParentTransform.Get(), true);
    yourClone = &copy;
    if (auto* group = copy.GetComponent<platform::CanvasGroup>()) group->SetAlpha(1.0F);
    cloneView = copy.GetComponent<HalvaneLeaderboardItemView>();
  }
  SetBetterThan(oldRank);

  cts_ = std::make_unique<platform::CancellationTokenSource>();
  const platform::CancellationToken token = cts_->Token();
  tweens_.clear();
  const platform::ObjectRef<HalvaneLeaderboardItemView> cloneRef = cloneView;
  // Each tween goes into tweens_ so that Dispose can kill it, and runs on unscaled time like the
  // waits that pace it.
  auto scaleClone = [this](float to) {
    if (platform::GameObject* clone = yourClone.Get()) {
      tweens_.push_back(platform::TweenScale(clone->GetTransform(), to, ScaleSeconds)
                            .SetEase(platform::Ease::InOutBack)
                            .SetUpdate(true));
    }
  };
  try {
    scaleClone(1.1F);
    co_await platform::Delay(ScaleSeconds, platform::TimeKind::Unscaled, token);

    if (HalvaneLeaderboardItemView* clone = cloneRef.Get()) clone->ShowRankUP();
    // The counters are shared with the callbacks because these can still run after the coroutine
    // has returned and its locals are gone.
    auto rankUp = std::make_shared<int>(0);
    tweens_.push_back(platform::TweenInt([rankUp] { return *rankUp; },
                                         [rankUp, cloneRef](int value) {
                                           *rankUp = value;
                                           if (HalvaneLeaderboardItemView* clone = cloneRef.Get()) clone->SetRankUp(value);
                                         },
                                         oldRank - newRank, ScrollSeconds)
                          .SetUpdate(true));
    // Runs alongside the gain counter and the scroll for the same ScrollSeconds: in the example
    // above the gain goes 0 to 10 while the rank goes 550 to 540. This setter also uses this, so
    // the tween must not outlive the presenter.
    auto rank = std::make_shared<int>(oldRank);
    tweens_.push_back(platform::TweenInt([rank] { return *rank; },
                                         [this, rank, cloneRef](int value) {
                                           *rank = value;
                                           if (HalvaneLeaderboardItemView* clone = cloneRef.Get()) clone->SetRank(value);
                                           SetBetterThan(value);
                                         },
                                         newRank, ScrollSeconds)
                          .SetUpdate(true));
    list->SmoothScrollTo(0, static_cast<float>(ScrollSeconds), 0.0F, 0.0F, nullptr, nullptr, true);
    co_await platform::Delay(ScrollSeconds, platform::TimeKind::Unscaled, token);

    scaleClone(1.0F);
    // One second for the copy to shrink back and two more to read the result. With the earlier
    // waits of 1 and 3 s the popup closes about 7 s after the copy appears.
    co_await platform::Delay(ScaleSeconds + 2.0, platform::TimeKind::Unscaled, token);
  } catch (const platform::OperationCanceledError&) {
    // The popup is closing.
    co_return;
  }
  // Covers a cancellation that arrives once the last wait is over and so no longer throws;
  // CloseView must not run for a popup already being disposed.
  if (token.IsCancellationRequested()) co_return;
  CloseView();
}

void HalvaneLeaderBoardPopupPresenter::KillTweens() {
  for (platform::Tween& tween : tweens_) tween.Kill(false);
  tweens_.clear();
}

void HalvaneLeaderBoardPopupPresenter::DestroyClone() {
  if (platform::GameObject* clone = yourClone.Get()) platform::Destroy(*clone);
  // Cleared so that YourClone gives null and a further call does nothing.
  yourClone = nullptr;
}

void HalvaneLeaderBoardPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  soundServices_->StopSound(std::string(SFXLeaderboard));
  // Null when the popup goes before the rows were filled. Cancelling comes ahead of KillTweens so
  // that the coroutine does not go on to add new tweens after the list was cleared.
  if (cts_) {
    cts_->Cancel();
    cts_.reset();
  }
  if (HalvaneLeaderboardPopupView* view = View()) {
    // A list that was never filled has no scroll to cancel.
    if (HalvaneLeaderboardAdapter* list = view->Adapter.Get(); list && list->IsInitialized()) {
      list->CancelAnimationsIfAny();
    }
  }
  KillTweens();
  DestroyClone();
}

}  // namespace halvane

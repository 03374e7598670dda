/*
 * Runs the daily-reward popup: it builds one pack model per day of the table, offers locked days
 * for an ad, and carries out claims. BindData fills the grid from the controller's statuses, and
 * clicks end in ClaimReward directly or after a rewarded ad. The pack models are copies of the
 * record's statuses, so each path that changes the record has to bring them up to date before the
 * grid is redrawn. ClaimReward depends on this lag: it finds the days being claimed by their still
 * Unlocked models. An automatic close, when started, is held by one cancellation source.
 */
#include "halvane/daily_reward/halvane_daily_reward_popup_presenter.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "corbelin/utilities/log/i_log_service.h"
#include "halvane/daily_reward/halvane_daily_reward_adapters.h"
#include "halvane/models/elements/unlock_type.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

// The container comes by reference and is kept as a plain pointer, so it has to outlive the
// presenter.
HalvaneDailyRewardPopupPresenter::HalvaneDailyRewardPopupPresenter(
    std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<corbelin::ILogService> logService,
    platform::DiContainer& container,
    std::shared_ptr<HalvaneDailyRewardController> dailyRewardController,
    std::shared_ptr<HalvaneDailyRewardBlueprint> dailyRewardBlueprint,
    std::shared_ptr<HalvaneLevelDataController> levelDataController,
    std::shared_ptr<HalvaneAdServiceWrapper> adServiceWrapper,
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting)
    : HalvaneBasePopupPresenter(std::move(signalBus), std::move(logService)),
      container_(&container),
      dailyRewardController_(std::move(dailyRewardController)),
      dailyRewardBlueprint_(std::move(dailyRewardBlueprint)),
      levelDataController_(std::move(levelDataController)),
      adServiceWrapper_(std::move(adServiceWrapper)),
      gameFeaturesSetting_(std::move(gameFeaturesSetting)) {}

void HalvaneDailyRewardPopupPresenter::OnViewReady() {
  HalvaneBasePopupPresenter::OnViewReady();
  // Done before the view check, so the feature is recorded as unlocked even if there is no view to
  // wire up.
  levelDataController_->UnlockFeature(UnlockType::DailyReward);
  HalvaneDailyRewardPopupView* view = View();
  if (!view) return;
  if (platform::Button* claim = view->btnClaim.Get()) {
    claimClicked_ = claim->OnClick().Subscribe([this] { ClaimReward(); });
  }
  if (platform::Button* close = view->btnClose.Get()) {
    closeClicked_ = close->OnClick().Subscribe([this] {
      CloseView();
      // The view is asked for again because CloseView has run in between; hiding the button keeps
      // it from being pressed twice.
      if (HalvaneDailyRewardPopupView* shown = View()) {
        if (platform::Button* button = shown->btnClose.Get()) button->GetGameObject().SetActive(false);
      }
    });
  }
}

platform::Task<> HalvaneDailyRewardPopupPresenter::BindData(std::shared_ptr<HalvaneDailyRewardPopupModel>) {
  listRewardModel.clear();
  auto onClick = [this](HalvaneDailyRewardPackPresenter& pack) { OnItemClick(pack); };
  for (const auto& [day, row] : *dailyRewardBlueprint_) {
    // The model points at the table's own row instead of copying it, so the table must stay in
    // place while the packs are in use.
    listRewardModel.push_back(std::make_shared<HalvaneDailyRewardPackModel>(
        &row, dailyRewardController_->GetDateRewardStatus(row.Day), onClick));
  }
  // The offers are marked before the grid receives the models, so the first bind already sees
  // them.
  ApplyPreReceiveStrategy();
  if (HalvaneDailyRewardPackAdapter* grid = PackAdapter()) grid->InitItemAdapter(listRewardModel, *container_).Forget();
  // Exactly one of the two buttons shows: with a day to claim the player gets the claim button,
  // and the close button comes back in ClaimReward.
  const bool canClaim = dailyRewardController_->CanClaimReward();
  if (HalvaneDailyRewardPopupView* view = View()) {
    if (platform::Button* claim = view->btnClaim.Get()) claim->GetGameObject().SetActive(canClaim);
    if (platform::Button* close = view->btnClose.Get()) close->GetGameObject().SetActive(!canClaim);
  }
  return platform::Task<>::Completed();
}

void HalvaneDailyRewardPopupPresenter::ApplyPreReceiveStrategy() {
  const DailyRewardConfig& config = gameFeaturesSetting_->DailyRewardConfig();
  switch (config.preReceiveDailyRewardStrategy) {
    case PreReceiveDailyRewardStrategy::None:
      return;
    case PreReceiveDailyRewardStrategy::NextDay:
      // Marks the first Locked pack and stops. With {Claimed, Unlocked, Locked, Locked} day 3 is
      // offered; once it has been claimed, the call from ClaimReward moves the offer to day 4.
      for (const HalvaneDailyRewardPackModelPtr& pack : listRewardModel) {
        if (pack->RewardStatus != RewardStatus::Locked) continue;
        pack->IsGetWithAds = true;
        return;
      }
      return;
    case PreReceiveDailyRewardStrategy::Custom:
      // Several days can be offered at once here. A day missing from the settings keeps its flag,
      // which is false on a freshly built model.
      for (const HalvaneDailyRewardPackModelPtr& pack : listRewardModel) {
        if (pack->RewardStatus != RewardStatus::Locked || !pack->DailyRewardRecord) continue;
        const auto offered = config.preReceiveConfig.find(pack->DailyRewardRecord->Day);
        if (offered != config.preReceiveConfig.end()) pack->IsGetWithAds = offered->second;
      }
      return;
  }
  // Reached only with a value outside the named strategies, since each case above returns.
  throw std::out_of_range("Unknown early-take strategy " +
                          std::to_string(static_cast<int>(config.preReceiveDailyRewardStrategy)));
}

HalvaneDailyRewardPackAdapter* HalvaneDailyRewardPopupPresenter::PackAdapter() const {
  HalvaneDailyRewardPopupView* view = View();
  return view ? view->dailyRewardPackAdapter.Get() : nullptr;
}

void HalvaneDailyRewardPopupPresenter::OnItemClick(HalvaneDailyRewardPackPresenter& packPresenter) {
  const HalvaneDailyRewardPackModelPtr& model = packPresenter.Model();
  if (!model) return;
  // One unlocked pack claims all unlocked days, the same as the claim button. The ad flag counts
  // only together with Locked, because it is not cleared once a day has been taken.
  if (model->RewardStatus == RewardStatus::Unlocked) {
    ClaimReward();
  } else if (model->RewardStatus == RewardStatus::Locked && model->IsGetWithAds) {
    ClaimAdsReward(model);
  }
}

void HalvaneDailyRewardPopupPresenter::ClaimAdsReward(const HalvaneDailyRewardPackModelPtr& packModel) {
  if (!packModel || !packModel->DailyRewardRecord) return;
  const int day = packModel->DailyRewardRecord->Day;
  // The callback may run after the popup is gone. It holds the controller strongly, so the unlock
  // still works, but the popup only weakly, and uses its members only after the lock succeeds.
  const std::weak_ptr<corbelin::IScreenPresenter> weakSelf = weak_from_this();
  const std::shared_ptr<HalvaneDailyRewardController> controller = dailyRewardController_;
  const std::string placement = gameFeaturesSetting_->DailyRewardConfig().dailyRewardAdPlacementId;
  adServiceWrapper_->ShowRewardedAd(placement, [weakSelf, controller, day, this] {
    // The ad was watched: the day is the player's even when the popup has
    // gone meanwhile (it is paid at the next claim).
    controller->UnlockDailyReward(day);
    const std::shared_ptr<corbelin::IScreenPresenter> self = weakSelf.lock();
    if (!self || ScreenStatus() != corbelin::ScreenStatus::Opened) return;
    const auto index = static_cast<std::size_t>(day - 1);
    // ClaimReward reads the models and not the record, so the new status is copied in first. Day 3
    // is looked up at index 2, which relies on the table listing its days from 1 without gaps.
    if (index < listRewardModel.size()) listRewardModel[index]->RewardStatus = RewardStatus::Unlocked;
    ClaimReward();
  });
}

void HalvaneDailyRewardPopupPresenter::ClaimReward() {
  HalvaneDailyRewardPopupView* view = View();
  // Without a view nothing is claimed, and the days stay Unlocked in the record.
  if (!view) return;
  if (platform::Button* claim = view->btnClaim.Get()) claim->GetGameObject().SetActive(false);
  if (platform::Button* close = view->btnClose.Get()) close->GetGameObject().SetActive(true);

  HalvaneDailyRewardPackAdapter* grid = PackAdapter();
  // A pack the grid has not made yet has no view: its day is paid without a
  // flight.
  auto packAt = [grid](std::size_t index) -> std::shared_ptr<HalvaneDailyRewardPackPresenter> {
    if (!grid || index >= grid->GetPresenters().size()) return nullptr;
    return grid->GetPresenters()[index];
  };
  // The starting rectangles are collected before the controller is called, because it needs them
  // to launch the flights. With days 2 and 3 unlocked the map has the keys 2 and 3, with a null
  // rectangle where a pack has no view.
  std::map<int, HalvaneDailyRewardController::RectRef> dayToView;
  for (std::size_t i = 0; i < listRewardModel.size(); ++i) {
    const HalvaneDailyRewardPackModelPtr& pack = listRewardModel[i];
    if (pack->RewardStatus != RewardStatus::Unlocked || !pack->DailyRewardRecord) continue;
    const std::shared_ptr<HalvaneDailyRewardPackPresenter> presenter = packAt(i);
    HalvaneDailyRewardPackView* packView = presenter ? presenter->View() : nullptr;
    dayToView[pack->DailyRewardRecord->Day] =
        packView ? dynamic_cast<platform::RectTransform*>(&packView->GetTransform()) : nullptr;
  }
  // The item presenters are told of the claim while the pack models still say Unlocked; after the
  // refresh below this filter would find none of them.
  if (grid) {
    for (const std::shared_ptr<HalvaneDailyRewardPackPresenter>& presenter : grid->GetPresenters()) {
      if (!presenter || !presenter->Model() || presenter->Model()->RewardStatus != RewardStatus::Unlocked) continue;
      HalvaneDailyRewardPackView* packView = presenter->View();
      HalvaneDailyRewardItemAdapter* items = packView ? packView->dailyRewardItemAdapter.Get() : nullptr;
      if (!items) continue;
      for (const std::shared_ptr<HalvaneDailyRewardItemPresenter>& item : items->GetPresenters()) {
        if (item) item->ClaimReward();
      }
    }
  }
  dailyRewardController_->ClaimAllAvailableReward(dayToView, view->claimSoundKey);
  if (const std::shared_ptr<corbelin::ILogService>& log = Logger()) {
    log->Log("Do Animation Claim Reward", corbelin::LogLevel::LOG);
  }
  // The callback runs when the record has been claimed but before the pack models are refreshed.
  if (const std::shared_ptr<HalvaneDailyRewardPopupModel>& model = Model(); model && model->OnClaimFinish) {
    model->OnClaimFinish();
  }
  // The presenters are remembered by shared pointer before their models change, since afterwards
  // the status no longer tells which packs took part in this claim.
  std::vector<std::shared_ptr<HalvaneDailyRewardPackPresenter>> claimedPacks;
  for (std::size_t i = 0; i < listRewardModel.size(); ++i) {
    const HalvaneDailyRewardPackModelPtr& pack = listRewardModel[i];
    if (pack->RewardStatus != RewardStatus::Unlocked || !pack->DailyRewardRecord) continue;
    if (std::shared_ptr<HalvaneDailyRewardPackPresenter> presenter = packAt(i)) claimedPacks.push_back(presenter);
    // A day the controller could not pay keeps its status.
    pack->RewardStatus = dailyRewardController_->GetDateRewardStatus(pack->DailyRewardRecord->Day);
  }
  // Claimed days may have shifted the next offer, so it is worked out again before the grid
  // rebinds its visible items.
  ApplyPreReceiveStrategy();
  if (grid) grid->ForceUpdateFullVisibleItems();
  // Comes after the rebind, so the packs' claim handling starts from the refreshed models.
  for (const std::shared_ptr<HalvaneDailyRewardPackPresenter>& presenter : claimedPacks) presenter->ClaimReward();
  // With an early-take strategy the popup stays open, so the player can go on to take another day
  // for an ad.
  if (gameFeaturesSetting_->DailyRewardConfig().preReceiveDailyRewardStrategy == PreReceiveDailyRewardStrategy::None) {
    // A second claim replaces the pending close, so the delay starts anew and two closes never
    // wait side by side.
    CancelAutoClose();
    closeViewCts = std::make_unique<platform::CancellationTokenSource>();
    CloseAfterDelay(closeViewCts->Token()).Forget();
  }
}

platform::Task<> HalvaneDailyRewardPopupPresenter::CloseAfterDelay(platform::CancellationToken token) {
  // Keeps the presenter alive across the waits, since the coroutine calls its CloseViewAsync
  // afterwards.
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  try {
    co_await platform::Delay(AutoCloseSeconds, platform::TimeKind::Scaled, token);
  } catch (const platform::OperationCanceledError&) {
    co_return;
  }
  // Cancellation can also come after the delay has ended but before this code resumes, and then no
  // exception reports it.
  if (token.IsCancellationRequested()) co_return;
  co_await CloseViewAsync();
}

void HalvaneDailyRewardPopupPresenter::CancelAutoClose() {
  // The source is null when no close is pending, so repeated calls, as from ClaimReward and then
  // Dispose, do nothing more.
  if (!closeViewCts) return;
  closeViewCts->Cancel();
  closeViewCts.reset();
}

void HalvaneDailyRewardPopupPresenter::Dispose() {
  HalvaneBasePopupPresenter::Dispose();
  // Stops a pending automatic close from acting on a popup that has already been disposed.
  CancelAutoClose();
}

}  // namespace halvane

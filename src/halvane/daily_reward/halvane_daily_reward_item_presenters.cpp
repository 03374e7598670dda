/*
 * Connects the models of day packs and reward items to their views through injected view helpers.
 * Binding a pack can also build one item model per reward and start the pack's inner list with
 * them, which leads to the item presenters. Claim and dispose calls are passed on to the same
 * helper that did the binding.
 */
#include "halvane/daily_reward/halvane_daily_reward_item_presenters.h"

#include <vector>

#include "halvane/daily_reward/halvane_daily_reward_adapters.h"

namespace halvane {

// [SECTION] reward item

void HalvaneDailyRewardItemPresenter::BindData(const HalvaneDailyRewardItemModelPtr& model) {
  // Stored before the checks, so Model() follows the latest bind even when it is null or no view
  // exists.
  model_ = model;
  if (!model_) return;
  if (HalvaneDailyRewardItemView* view = View()) viewHelper_->BindDataItem(*model_, *view, *this);
}

void HalvaneDailyRewardItemPresenter::Dispose() {
  BaseUIItemPresenter::Dispose();
  viewHelper_->DisposeItem(*this);
}

void HalvaneDailyRewardItemPresenter::ClaimReward() { viewHelper_->OnClaimReward(*this); }

// [SECTION] day pack

void HalvaneDailyRewardPackPresenter::BindData(const HalvaneDailyRewardPackModelPtr& model) {
  model_ = model;
  HalvaneDailyRewardPackView* view = View();
  if (!model_ || !view) return;
  viewHelper_->BindDataItem(*model_, *view, *this);
  const HalvaneDailyRewardRecord* day = model_->DailyRewardRecord;
  // A pack picture replaces the list of single rewards, so no item models are made for such a day.
  if (!day || !day->PackImage.empty()) return;
  std::vector<HalvaneDailyRewardItemModelPtr> items;
  for (const auto& [rewardId, reward] : day->Reward) {
    auto item = std::make_shared<HalvaneDailyRewardItemModel>();
    item->DailyRewardRecord = day;
    item->RewardRecord = &reward;
    // The status is copied, so a later change on the pack reaches its items only when the pack is
    // bound again.
    item->RewardStatus = model_->RewardStatus;
    item->IsGetWithAds = model_->IsGetWithAds;
    items.push_back(std::move(item));
  }
  if (HalvaneDailyRewardItemAdapter* list = view->dailyRewardItemAdapter.Get()) {
    list->InitItemAdapter(std::move(items), *container_).Forget();
  }
}

void HalvaneDailyRewardPackPresenter::Dispose() {
  BaseUIItemPresenter::Dispose();
  // The view may go on to serve another presenter; its button no longer
  // reaches this one.
  if (HalvaneDailyRewardPackView* view = View()) view->OnClickClaimButton = nullptr;
  viewHelper_->DisposeItem(*this);
}

void HalvaneDailyRewardPackPresenter::ClaimReward() { viewHelper_->OnClaimReward(*this); }

}  // namespace halvane

#pragma once
// The presenters of one day pack and of one reward item of the daily-reward
// popup. Made by the popup's lists through the container on their first
// bind and kept; each binds its view through its view helper.

#include <memory>

#include "corbelin/screenflow/mvp/base_ui_item_presenter.h"
#include "halvane/daily_reward/halvane_daily_reward_models.h"
#include "halvane/daily_reward/halvane_daily_reward_view_helpers.h"
#include "halvane/daily_reward/halvane_daily_reward_views.h"
#include "platform/di/fwd.h"
#include "platform/di/inject.h"

namespace halvane {

class HalvaneDailyRewardItemPresenter
    : public corbelin::BaseUIItemPresenter<HalvaneDailyRewardItemView, HalvaneDailyRewardItemModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneDailyRewardItemViewHelper>;

  HalvaneDailyRewardItemPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                  std::shared_ptr<HalvaneDailyRewardItemViewHelper> viewHelper)
      : BaseUIItemPresenter(std::move(gameAssets)), viewHelper_(std::move(viewHelper)) {}

  const HalvaneDailyRewardItemModelPtr& Model() const { return model_; }

  void BindData(const HalvaneDailyRewardItemModelPtr& model) override;
  void Dispose() override;
  void ClaimReward();

 private:
  HalvaneDailyRewardItemModelPtr model_;
  std::shared_ptr<HalvaneDailyRewardItemViewHelper> viewHelper_;
};

class HalvaneDailyRewardPackPresenter
    : public corbelin::BaseUIItemPresenter<HalvaneDailyRewardPackView, HalvaneDailyRewardPackModelPtr> {
 public:
  using Inject = platform::Inject<corbelin::IGameAssets, HalvaneDailyRewardPackViewHelper, platform::DiContainer>;

  HalvaneDailyRewardPackPresenter(std::shared_ptr<corbelin::IGameAssets> gameAssets,
                                  std::shared_ptr<HalvaneDailyRewardPackViewHelper> viewHelper,
                                  platform::DiContainer& container)
      : BaseUIItemPresenter(std::move(gameAssets)), viewHelper_(std::move(viewHelper)), container_(&container) {}

  const HalvaneDailyRewardPackModelPtr& Model() const { return model_; }

  // Binds through the helper; a day without a pack picture also lists its
  // rewards, in the order of the day's rows.
  void BindData(const HalvaneDailyRewardPackModelPtr& model) override;
  void Dispose() override;
  void ClaimReward();

 private:
  HalvaneDailyRewardPackModelPtr model_;
  std::shared_ptr<HalvaneDailyRewardPackViewHelper> viewHelper_;
  platform::DiContainer* container_;  // the one that made this presenter
};

}  // namespace halvane

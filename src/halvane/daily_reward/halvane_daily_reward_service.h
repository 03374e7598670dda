#pragma once
// The daily-reward trigger over the template's calendar and popup: queues the
// popup on a qualifying screen when a day can be claimed (rules in
// HalvaneDailyRewardServiceOf).

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "halvane/daily_reward/halvane_daily_reward_controller.h"
#include "halvane/daily_reward/halvane_daily_reward_popup_presenter.h"
#include "halvane/services/halvane_daily_reward_service.h"

namespace halvane {

struct HalvaneDailyRewardTraits {
  using Controller = HalvaneDailyRewardController;
  using PopupPresenter = HalvaneDailyRewardPopupPresenter;
  using PopupModel = HalvaneDailyRewardPopupModel;
  // The template's two home screens (and screens derived from them) open the
  // popup unless the feature settings list their own trigger screens.
  static bool IsHomeScreen(const corbelin::IScreenPresenter& presenter);
};

class HalvaneDailyRewardService : public HalvaneDailyRewardServiceOf<HalvaneDailyRewardTraits> {
 public:
  using HalvaneDailyRewardServiceOf::HalvaneDailyRewardServiceOf;
};

}  // namespace halvane

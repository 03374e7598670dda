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
  // The template's own home screens come with the template's game-flow
  // screens; until a game offers them, only the screens listed in the
  // feature settings open the popup.
  static bool IsHomeScreen(const corbelin::IScreenPresenter& presenter);
};

class HalvaneDailyRewardService : public HalvaneDailyRewardServiceOf<HalvaneDailyRewardTraits> {
 public:
  using HalvaneDailyRewardServiceOf::HalvaneDailyRewardServiceOf;
};

}  // namespace halvane

#pragma once
// The race popup: the player's progress towards the finishing score, the
// count-down to the end of the race and one row per participant. On every
// open the rivals advance and the bars and scores tween from what the race
// showed last to what it shows now. Abstract: a game derives its popup from
// it and decides what opening the chest pays (CheckRacingEventComplete).

#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/screen_info.h"
#include "corbelin/screenflow/utilities/auto_cooldown_timer.h"
#include "corbelin/utilities/container/memory_pool.h"
#include "halvane/racing_event/halvane_event_racing_data_controller.h"
#include "halvane/racing_event/halvane_racing_event_views.h"
#include "halvane/ui/halvane_base_screen_presenter.h"
#include "platform/di/di_container.h"
#include "platform/reactive/subscription.h"
#include "platform/tweens/tween.h"

namespace halvane {

class HalvaneRacingEventScreenPresenter : public HalvaneBasePopupPresenter<HalvaneRacingEventScreenView> {
 public:
  static constexpr corbelin::PopupInfo<HalvaneRacingEventScreenPresenter> kPopupInfo{"HalvaneRacingEventScreenView",
                                                                                    true, true, false};
  using Inject = platform::Inject<platform::SignalBus, HalvaneEventRacingDataController,
                                  corbelin::IFactory<corbelin::AutoCooldownTimer>, platform::DiContainer>;

  // Seconds of every bar and score tween.
  static constexpr double TweenSeconds = 1.0;

  platform::Task<> BindData() override;
  void Dispose() override;

  virtual void OnClickClose();
  // The chest of the player's row: here only whether the race is complete.
  virtual void CheckRacingEventComplete();

  const std::vector<platform::Tween>& Tweens() const { return tweens_; }

 protected:
  HalvaneRacingEventScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<HalvaneEventRacingDataController> racingController,
                                    std::shared_ptr<corbelin::IFactory<corbelin::AutoCooldownTimer>> timerFactory,
                                    platform::DiContainer& container);

  void OnViewReady() override;

  const std::shared_ptr<HalvaneEventRacingDataController>& RacingController() const { return racingController_; }

 private:
  HalvaneRacingRowView* Row(int slot) const;
  void KillTweens();
  void WriteCountDown();

  std::shared_ptr<HalvaneEventRacingDataController> racingController_;
  std::shared_ptr<corbelin::IFactory<corbelin::AutoCooldownTimer>> timerFactory_;
  platform::DiContainer* container_;  // the one that made this presenter
  std::vector<platform::Tween> tweens_;
  corbelin::CooldownHandle countDown_;
  platform::Subscription closeClicked_;
};

}  // namespace halvane

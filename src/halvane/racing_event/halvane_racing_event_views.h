#pragma once
// The race popup's views: the popup (the player's overall progress, the
// count-down and one row per participant slot) and a participant's row.
// Reference fields are set on the view template and re-aimed at the copy
// when it wakes.

#include <functional>
#include <memory>
#include <vector>

#include "corbelin/screenflow/mvp/base_view.h"
#include "halvane/racing_event/halvane_event_racing_data.h"
#include "platform/animation/animator.h"
#include "platform/di/inject.h"
#include "platform/reactive/subscription.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace halvane {

class HalvaneEventRacingDataController;

class HalvaneRacingRowView : public platform::Cloneable<HalvaneRacingRowView, platform::Behaviour> {
 public:
  using InjectMethod = platform::Inject<HalvaneEventRacingDataController>;

  HalvaneRacingRowView() = default;
  HalvaneRacingRowView(const HalvaneRacingRowView& other);

  // The container's injection.
  void Construct(std::shared_ptr<HalvaneEventRacingDataController> controller);

  platform::ObjectRef<platform::Text> nameText;
  platform::ObjectRef<platform::Text> scoreText;
  platform::ObjectRef<platform::Slider> progressSlider;
  platform::ObjectRef<platform::Image> flagImage;
  platform::ObjectRef<platform::Button> buttonChest;
  platform::ObjectRef<platform::Animator> animatorButtonChest;
  bool IsPlayer = false;

  // Shows the participant of slot `indexPlayer`; the chest button (on the
  // player's row only) runs `onOpenChest`.
  virtual void InitView(const HalvaneRacingPlayerData& playerData, int indexPlayer, std::function<void()> onOpenChest);
  // The chest animates on the player's row once the race is complete.
  virtual void CheckStatus();

  const std::shared_ptr<HalvaneEventRacingDataController>& Controller() const { return controller_; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<HalvaneEventRacingDataController> controller_;
  std::function<void()> onOpenChest_;
  platform::Subscription chestClicked_;
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

class HalvaneRacingEventScreenView : public platform::Cloneable<HalvaneRacingEventScreenView, corbelin::BaseView> {
 public:
  HalvaneRacingEventScreenView() = default;
  HalvaneRacingEventScreenView(const HalvaneRacingEventScreenView&) = default;

  platform::ObjectRef<platform::Slider> progressSlider;
  platform::ObjectRef<platform::Button> closeButton;
  // One per slot, in slot order.
  std::vector<platform::ObjectRef<HalvaneRacingRowView>> playerSliders;
  platform::ObjectRef<platform::Text> userCurrentAmountText;
  platform::ObjectRef<platform::Text> countDownText;

 protected:
  void AwakeEngineEvent() override;
};

}  // namespace halvane

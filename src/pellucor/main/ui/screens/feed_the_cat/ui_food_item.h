#pragma once
// The food card of the feed screen: the chosen food's picture and amount.
// Tapping it, or dragging it and letting go over the bowl, uses one unit:
// the amount drops by one and the food's model goes into the bowl, where
// the cat eats it. Nothing is used while a placed model is still being
// eaten, nor from an empty card. A drag hint from the card to the bowl runs
// from each bind until the first tap or drag.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "pellucor/models/user_data/stackable_item_local_data.h"
#include "platform/di/inject.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/completion_source.h"
#include "platform/tasks/task.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "pellucor/main/systems/tutorial/tutorial_system.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"

namespace pellucor {


class UIFoodItem : public platform::Cloneable<UIFoodItem> {
 public:
  static constexpr float OffsetYScreenPercentDrag = 0.05F;
  static constexpr std::string_view PrefixId = "model_";
  static constexpr float TutorialDuration = 1.5F;

  UIFoodItem() = default;
  UIFoodItem(const UIFoodItem& other);

  // [SECTION] Settings of its template
  platform::ObjectRef<platform::Image> itemImg;
  platform::ObjectRef<platform::Image> dragItemImg;
  platform::ObjectRef<platform::Text> itemAmount;
  platform::ObjectRef<platform::EventTrigger> eventTrigger;
  platform::ObjectRef<platform::Transform> tutorialObj;

  // [SECTION] Run time
  std::shared_ptr<StackableItemData> currentStackableItemData;
  platform::ObjectRef<platform::Camera> mainCamera;
  bool isActive = false;
  // Raised with the food after each use.
  std::function<void(const std::shared_ptr<StackableItemData>&)> ItemChangeEvent;

  // The container's injection (Construct) runs Init.
  using InjectMethod = platform::Inject<RunTimeData, TutorialSystem>;
  void Construct(std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<TutorialSystem> tutorialSystem) {
    Init(std::move(runTimeData), std::move(tutorialSystem));
  }
  void Init(std::shared_ptr<RunTimeData> runTimeData, std::shared_ptr<TutorialSystem> tutorialSystem);

  platform::Task<> BindData(std::shared_ptr<StackableItemData> data);
  void Dispose();
  platform::Task<> ShowTutorial();
  void HideTutorial();
  void ShowAmountItem();
  bool ItemAvailable() const { return currentStackableItemData && currentStackableItemData->Amount > 0; }

  platform::Task<> OnBeginDrag();
  platform::Task<> OnDrag();
  platform::Task<> OnEndDrag();
  platform::Task<> OnClick();
  platform::Task<> OnUseItem();

 protected:
  virtual void OnItemChange();
  void Awake() override;

 private:
  // The first finger's screen position, or zero with no finger down.
  static glm::vec3 TouchPosition();
  platform::Task<> WaitInjected() const;

  std::shared_ptr<RunTimeData> runTimeData_;
  std::shared_ptr<TutorialSystem> tutorialSystem_;
  platform::CompletionSource<bool> isInjected_;
  platform::ObjectRef<platform::GameObject> copiedFrom_;
};

}  // namespace pellucor

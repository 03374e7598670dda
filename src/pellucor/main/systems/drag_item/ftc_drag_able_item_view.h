#pragma once
// A food of the feed-the-cat scene that the player carries to the bowl (its
// `target`); while it is held in the bowl's trigger the bowl fills. Each
// time the mode asks (ShowDragFoodSignal) it queues a drag hint of its hand
// from itself to the bowl; the first drag hides it.
//
// Its services come from the current scene container when it is created,
// so it must be created, or first activated, once the main scene's
// container is installed.

#include <memory>

#include <glm/vec3.hpp>

#include "pellucor/main/systems/drag_item/drag_able_item_view.h"
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"

namespace pellucor {

class TutorialSystem;

class FtcDragAbleItemView : public platform::Cloneable<FtcDragAbleItemView, DragAbleItemView> {
 public:
  static constexpr float HandTutorialDuration = 2.0F;

  FtcDragAbleItemView() = default;
  // A copy takes the scene settings; it finds its services when it wakes.
  FtcDragAbleItemView(const FtcDragAbleItemView& other);

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> virtualHandPos;  // the hand of the drag hint

  // [SECTION] Run time
  std::shared_ptr<TutorialSystem> tutorialSystem;
  std::shared_ptr<FtcDragItemSystem> ftcDragItemSystem;
  std::shared_ptr<platform::SignalSink> signalBus;
  glm::vec3 virtualHandStartPos{0.0F};

  // Queues the drag hint from this food to the bowl.
  void ShowHandTutorial();
  // While the feed-the-cat drag is on: hides this food's hint and puts its
  // hand back.
  void DisableHandTutorial();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDrag() override;

 private:
  platform::SignalSubscription showDragFood_;
};

}  // namespace pellucor

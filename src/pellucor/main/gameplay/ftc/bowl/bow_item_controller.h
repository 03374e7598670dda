#pragma once
// Where food becomes a meal. A food held in the bowl's trigger fills the
// bowl by FillSpeed per physics step; a full bowl starts a meal of 100,
// empties and puts the mode in its feeding state. A food model placed in
// the bowl (a food card, the food pack) starts a meal of its value at once.
// While a meal runs the bowl's marker sinks as the cat's hunger rises.
//
// A meal from the full bowl that leaves the cat still hungry hands the
// mode back to the feed state, so that the player can fill the bowl again
// (a level may ask for more than one bowl).
//
// One per main scene, made with the feed-the-cat installer; the last one
// made is reachable through Instance(). The fill carries over from level to
// level until the bowl is full.

#include <memory>

#include "pellucor/main/gameplay/ftc/bowl/bowl_item_view.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/alive_flag.h"
#include "platform/tasks/task.h"
#include "pellucor/main/gameplay/ftc/cat/ftc_cat_controller.h"

namespace pellucor {


class BowItemController {
 public:
  using Inject = platform::Inject<BowlItemView, FtcCatController, platform::SignalBus>;

  static constexpr float FillSpeed = 0.01F;
  static constexpr float FullBowlValue = 100.0F;

  BowItemController(std::shared_ptr<BowlItemView> view, std::shared_ptr<FtcCatController> ftcCatController,
                    std::shared_ptr<platform::SignalBus> signalBus);
  ~BowItemController();
  BowItemController(const BowItemController&) = delete;
  BowItemController& operator=(const BowItemController&) = delete;

  // The last one made, or null once it is gone.
  static BowItemController* Instance();

  BowlItemView& View() const { return *view_; }
  // True while a food model placed in the bowl is being eaten.
  bool HasItem = false;
  float FillValue() const { return fillValue_; }

  // Puts `item` at the bowl's anchor and starts a meal of `itemValue`; the
  // model goes back to its pool when the meal ends.
  void SpawnItem(platform::ObjectRef<platform::GameObject> item, float itemValue);
  // The full bowl's meal.
  void StartEat();
  void StartEat(float itemValue);
  // One physics step of a food inside the trigger.
  void OnTrigger();

 private:
  void StartMeal(float itemValue, platform::ObjectRef<platform::GameObject> item, bool fromFullBowl);
  platform::Task<> ShowEatEffectLater();
  void SetFill(float percent);

  std::shared_ptr<BowlItemView> view_;
  std::shared_ptr<FtcCatController> ftcCatController_;
  std::shared_ptr<platform::SignalBus> signalBus_;
  platform::ObjectRef<platform::GameObject> currentItem_;
  float fillValue_ = 0.0F;
  platform::AliveFlag alive_;
};

}  // namespace pellucor

#pragma once
// The pouring of the DIY mode: brings the picked ingredient's pour object
// over the bowl, turns the player's drags on the pour area into pour ticks
// (progress + the ingredient's PercentPerFrame, at most 1, reported with
// UpdateStateProgressSignal) and moves the object with the finger between
// the left and right limits; ends a pour step, and clears the bowl at once
// or piece by piece.
//
// One instance in the main scene's container, made on first use.

#include <memory>
#include <vector>

#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/main/gameplay/diy/diy_view.h"
#include "pellucor/main/gameplay/diy/i_pour_view.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"

namespace pellucor {

class PourController {
 public:
  static constexpr float AnimDuration = 1.0F;

  using Inject = platform::Inject<platform::SignalBus, DIYView>;
  PourController(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<DIYView> diyView);

  // Spawns the ingredient's pour object at the start point, moves it to
  // the right limit over 1 s and makes it the view that pours.
  platform::Task<> SelectIngredient(const DIYIngredientItemRecord& record);
  // One drag event on the pour area.
  void OnPourDrag();
  // The drag ended.
  void OnPourExit();
  void AddSpawnObj(platform::GameObject* obj);
  // Ends the pour step: no more pouring, progress 0, and the view slides
  // back to the start point and into its pool (it stays listed).
  platform::Task<> StopPour();
  // Removes every pour view and piece at once.
  void StopAll();
  // Removes the pieces one by one, evenly over `duration` seconds.
  platform::Task<> ClearIngredientWithTime(float duration);
  bool CheckValid() const { return currentView_ != nullptr && currentViewObject_ && canPour_; }
  void SetCurrentView(IPourView* view);
  // One pour tick (called by the current view as it pours).
  void OnPour();

  // The ingredient of the current (or last) pour step, or null.
  const DIYIngredientItemRecord* CurrentIngredient() const { return ingredientItemRecord_; }
  float Progress() const { return progress_; }
  bool CanPour() const { return canPour_; }
  // Null once the view's object is gone.
  IPourView* CurrentView() const { return currentViewObject_ ? currentView_ : nullptr; }
  const std::vector<platform::ObjectRef<platform::GameObject>>& SpawnedObjects() const { return listSpawnObj_; }
  std::size_t ViewCount() const { return listView_.size(); }

 private:
  void MoveCurrentPourView();

  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<DIYView> diyView_;
  std::vector<platform::ObjectRef<platform::GameObject>> listSpawnObj_;
  // The views' objects, which the pool keeps alive; a view whose object is
  // gone is passed over.
  std::vector<platform::ObjectRef<platform::GameObject>> listView_;
  const DIYIngredientItemRecord* ingredientItemRecord_ = nullptr;
  IPourView* currentView_ = nullptr;
  platform::ObjectRef<platform::GameObject> currentViewObject_;
  float progress_ = 0.0F;
  bool canPour_ = false;
  // Ends with the controller, so late task continuations stop.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 public:
  ~PourController() { *alive_ = false; }
  PourController(const PourController&) = delete;
  PourController& operator=(const PourController&) = delete;
};

}  // namespace pellucor

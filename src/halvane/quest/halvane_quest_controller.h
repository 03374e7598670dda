#pragma once
// One quest at run time: its row, its stored state, the live handlers of
// the conditions its status calls for, and the changed signal it fires for
// every change of its status. Statuses only gain flags: start, show and
// complete in UpdateStatus(), collect in CollectReward(); only a reset (the
// quest manager replacing the controller) clears them.

#include <map>
#include <memory>
#include <vector>

#include "halvane/quest/halvane_quest_blueprint.h"
#include "halvane/quest/halvane_quest_progress.h"
#include "halvane/quest/quest_condition.h"
#include "halvane/quest/quest_status_changed_signal.h"
#include "platform/di/di_container.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"
#include "platform/tasks/task.h"
#include "platform/ui/rect_transform.h"

namespace halvane {

class HalvaneInventoryDataController;

class HalvaneQuestController {
 public:
  using Handler = ICondition::IProgress::IHandler;
  using Inject = platform::Inject<platform::DiContainer, platform::SignalBus, HalvaneInventoryDataController>;

  HalvaneQuestController(platform::DiContainer& container, std::shared_ptr<platform::SignalBus> signalBus,
                         std::shared_ptr<HalvaneInventoryDataController> inventory);
  HalvaneQuestController(const HalvaneQuestController&) = delete;
  HalvaneQuestController& operator=(const HalvaneQuestController&) = delete;
  ~HalvaneQuestController();

  // Set by the quest manager right after construction: the row (shared
  // read-only with the table) and the stored state the progress record holds.
  const QuestRecord* Record = nullptr;
  std::shared_ptr<HalvaneQuestProgress::Quest> Progress;

  // Creates the handlers the status calls for: reset always, start until
  // Started, show until Shown, complete from Started until Collected.
  // A list whose stored progress does not match the row's conditions in
  // number throws InvalidOperationError "The number of items is different"
  // once the pairs before the shorter list's end have their handlers.
  void Initialize();
  // Starts, shows and completes the quest as its lists become satisfied,
  // firing the changed signal after each step.
  void UpdateStatus();
  // True when the quest has reset conditions, is not waiting for its
  // collection (status 7) and every reset condition is satisfied.
  bool CanBeReset() const;
  // Pays the rewards of a quest at status exactly 7, flying the icons from
  // `startAnimRectTransform`; does nothing otherwise.
  platform::Task<> CollectReward(platform::ObjectRef<platform::RectTransform> startAnimRectTransform = nullptr);
  // The complete conditions' handlers in the row's order; they live from
  // the quest's start to its collection. Throws InvalidOperationError at any
  // other time.
  std::vector<std::shared_ptr<Handler>> GetCompleteProgressHandlers() const;
  std::vector<std::shared_ptr<Handler>> GetAllProgressHandlers() const;
  // Disposes every live handler and forgets them.
  void Dispose();

  QuestStatus Status() const { return Progress->Status; }

 private:
  void AddHandlers(const QuestConditionList& conditions, const QuestProgressList& progress);
  void RemoveHandlers(const QuestProgressList& progress);
  bool IsSatisfied(const QuestProgressList& progress) const;
  void FireChanged();

  platform::DiContainer* container_;  // the one that made this controller
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<HalvaneInventoryDataController> inventory_;
  // Keyed by the identity of the progress object each handler evaluates.
  std::map<const ICondition::IProgress*, std::shared_ptr<Handler>> progressHandlers_;
  QuestStatusChangedSignal changedSignal_;
};

}  // namespace halvane

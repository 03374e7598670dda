/*
 * Drives one quest through its statuses by keeping a handler for each condition that still
 * matters. Initialize() creates the handlers that fit the stored status, UpdateStatus() asks them
 * whether a list is satisfied and sets the next flag, and CollectReward() ends the cycle by paying
 * out. All of them share the handler map, whose keys are the addresses of the stored progress
 * entries. Record and Progress have to be set before any of these calls.
 */
#include "halvane/quest/halvane_quest_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/iter_tools.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "halvane/models/controllers/halvane_inventory_data_controller.h"
#include "platform/tasks/when_all.h"

namespace halvane {

HalvaneQuestController::HalvaneQuestController(platform::DiContainer& container,
                                               std::shared_ptr<platform::SignalBus> signalBus,
                                               std::shared_ptr<HalvaneInventoryDataController> inventory)
    : container_(&container), signalBus_(std::move(signalBus)), inventory_(std::move(inventory)) {
  // The signal carries this object's address, so a listener that keeps it must not use it after
  // the controller is gone.
  changedSignal_.QuestController = this;
}

HalvaneQuestController::~HalvaneQuestController() { Dispose(); }

void HalvaneQuestController::Initialize() {
  const QuestStatus status = Progress->Status;
  AddHandlers(Record->ResetConditions, Progress->ResetProgress);
  if (!HasFlag(status, QuestStatus::Started)) AddHandlers(Record->StartConditions, Progress->StartProgress);
  if (!HasFlag(status, QuestStatus::Shown)) AddHandlers(Record->ShowConditions, Progress->ShowProgress);
  // A completed quest that awaits collection still gets its complete handlers, because only
  // Collected rules them out.
  if (HasFlag(status, QuestStatus::Started) && !HasFlag(status, QuestStatus::Collected)) {
    AddHandlers(Record->CompleteConditions, Progress->CompleteProgress);
  }
}

void HalvaneQuestController::AddHandlers(const QuestConditionList& conditions, const QuestProgressList& progress) {
  // Conditions and progress are matched by position alone. With three conditions and two entries,
  // two handlers are made and the check after the loop throws.
  const std::size_t pairs = std::min(conditions.size(), progress.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::shared_ptr<ICondition::IProgress>& entry = progress[i];
    if (progressHandlers_.contains(entry.get())) continue;
    std::shared_ptr<Handler> handler = entry->HandlerType().create(*container_);
    // The handler gets its condition and progress before Initialize(), and enters the map only
    // after that has succeeded.
    handler->Condition(conditions[i]);
    handler->Progress(entry);
    handler->Initialize();
    progressHandlers_.emplace(entry.get(), std::move(handler));
  }
  if (conditions.size() != progress.size()) throw corbelin::InvalidOperationError(corbelin::kNumberOfItemsDifferent);
}

void HalvaneQuestController::RemoveHandlers(const QuestProgressList& progress) {
  for (const auto& entry : progress) {
    auto it = progressHandlers_.find(entry.get());
    if (it == progressHandlers_.end()) continue;
    // Taken out of the map before Dispose(), so code running during the disposal no longer finds
    // it.
    std::shared_ptr<Handler> handler = std::move(it->second);
    progressHandlers_.erase(it);
    handler->Dispose();
  }
}

// An empty list counts as satisfied: a quest without start conditions starts at the first
// UpdateStatus(). The walk stops at the first unsatisfied entry, so a missing handler behind it
// goes unnoticed.
bool HalvaneQuestController::IsSatisfied(const QuestProgressList& progress) const {
  for (const auto& entry : progress) {
    auto it = progressHandlers_.find(entry.get());
    if (it == progressHandlers_.end()) {
      throw corbelin::InvalidOperationError("The quest " + Record->Id + " has no live handler for a condition");
    }
    if (!ConditionHandlerExtensions::IsSatisfied(*it->second)) return false;
  }
  return true;
}

void HalvaneQuestController::FireChanged() { signalBus_->Fire(changedSignal_); }

// The status is read afresh at each step, so one call can take a quest from no flags through
// Started and Shown to Completed, with three signals. Completion does not wait for Shown.
void HalvaneQuestController::UpdateStatus() {
  if (!HasFlag(Progress->Status, QuestStatus::Started) && IsSatisfied(Progress->StartProgress)) {
    Progress->Status |= QuestStatus::Started;
    RemoveHandlers(Progress->StartProgress);
    // Has to come before the signal and the completion check below, as both may need the complete
    // handlers.
    AddHandlers(Record->CompleteConditions, Progress->CompleteProgress);
    FireChanged();
  }
  if (!HasFlag(Progress->Status, QuestStatus::Shown) && IsSatisfied(Progress->ShowProgress)) {
    Progress->Status |= QuestStatus::Shown;
    RemoveHandlers(Progress->ShowProgress);
    FireChanged();
  }
  if (HasFlag(Progress->Status, QuestStatus::Started) && !HasFlag(Progress->Status, QuestStatus::Completed) &&
      IsSatisfied(Progress->CompleteProgress)) {
    Progress->Status |= QuestStatus::Completed;
    FireChanged();
  }
}

bool HalvaneQuestController::CanBeReset() const {
  // The empty list needs its own test, since IsSatisfied() would accept it and the quest could be
  // reset at any time.
  if (Record->ResetConditions.empty() || Progress->Status == QuestStatus::NotCollected) return false;
  return IsSatisfied(Progress->ResetProgress);
}

platform::Task<> HalvaneQuestController::CollectReward(
    platform::ObjectRef<platform::RectTransform> startAnimRectTransform) {
  if (Progress->Status != QuestStatus::NotCollected) co_return;
  RemoveHandlers(Progress->CompleteProgress);
  // Set before the first wait, so a second call while the icons are still flying returns at the
  // top and pays nothing.
  Progress->Status |= QuestStatus::Collected;
  std::vector<platform::Task<>> payments;
  payments.reserve(Record->Rewards.size());
  {
    // The collected mark and every reward in one write, before the flights.
    corbelin::SaveChangeScope collect("the collection of quest " + Record->Id);
    for (const auto& reward : Record->Rewards) {
      payments.push_back(inventory_->AddGenericReward(reward->Id(), reward->Value(), startAnimRectTransform, {}));
    }
  }
  platform::Task<> paid = platform::WhenAll(std::move(payments));
  co_await paid;
}

std::vector<std::shared_ptr<HalvaneQuestController::Handler>> HalvaneQuestController::GetCompleteProgressHandlers()
    const {
  std::vector<std::shared_ptr<Handler>> handlers;
  handlers.reserve(Progress->CompleteProgress.size());
  // Walks the stored list and not the map, whose order follows addresses and says nothing about
  // the row.
  for (const auto& entry : Progress->CompleteProgress) {
    auto it = progressHandlers_.find(entry.get());
    if (it == progressHandlers_.end()) {
      throw corbelin::InvalidOperationError("The quest " + Record->Id +
                                            " has no live complete handlers: it is not started or already collected");
    }
    handlers.push_back(it->second);
  }
  return handlers;
}

// The handlers come in the map's address order, so callers cannot rely on their positions.
std::vector<std::shared_ptr<HalvaneQuestController::Handler>> HalvaneQuestController::GetAllProgressHandlers() const {
  std::vector<std::shared_ptr<Handler>> handlers;
  handlers.reserve(progressHandlers_.size());
  for (const auto& [progress, handler] : progressHandlers_) handlers.push_back(handler);
  return handlers;
}

void HalvaneQuestController::Dispose() {
  // The map is emptied first, so a handler's disposal sees no live handlers here, and a second
  // call, such as the destructor's after an explicit one, finds nothing to do.
  auto handlers = std::exchange(progressHandlers_, {});
  for (auto& [progress, handler] : handlers) handler->Dispose();
}

}  // namespace halvane

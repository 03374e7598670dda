/*
 * Decides which tutorial step may run and moves from one step to the next. A trigger signal
 * reaches OnTrigger, which checks the step and hands it to the overlay controller; a click or
 * action signal reaches OnFinish, which records the step, takes the overlay down and triggers the
 * next one. Objects registered to a step are shown or hidden along the way. Initialize has to run
 * before signals have an effect.
 */
#include "halvane/ftue/halvane_ftue_system.h"

#include <utility>

#include "corbelin/screenflow/mvp/base_screen_presenter.h"

namespace halvane {

HalvaneFTUESystem::HalvaneFTUESystem(std::shared_ptr<platform::SignalSink> signalBus,
                                     std::shared_ptr<HalvaneFTUEDataController> ftueDataController,
                                     std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint,
                                     std::shared_ptr<HalvaneFTUEController> ftueController,
                                     std::shared_ptr<corbelin::IScreenManager> screenManager,
                                     const std::vector<std::shared_ptr<IFtueCondition>>& conditions)
    : signalBus_(std::move(signalBus)),
      ftueDataController_(std::move(ftueDataController)),
      ftueBlueprint_(std::move(ftueBlueprint)),
      ftueController_(std::move(ftueController)),
      screenManager_(std::move(screenManager)),
      idToFtueConditions_(conditions) {}

void HalvaneFTUESystem::Initialize() {
  // Keeps a second Initialize from handling each signal twice.
  subscriptions_.clear();
  subscriptions_.push_back(
      signalBus_->Subscribe<FTUETriggerSignal>([this](const FTUETriggerSignal& signal) { OnTrigger(signal.StepId); }));
  subscriptions_.push_back(signalBus_->Subscribe<FTUEButtonClickSignal>(
      [this](const FTUEButtonClickSignal& signal) { OnFinish(signal); }));
  subscriptions_.push_back(
      signalBus_->Subscribe<FTUEDoActionSignal>([this](const FTUEDoActionSignal& signal) { OnFinish(signal); }));
}

// A finished step is refused first, before the table is consulted. After that, every required step
// must be finished and every condition must pass; one failure is enough to refuse.
bool HalvaneFTUESystem::IsFTUEActiveAble(const std::string& stepId) const {
  if (ftueDataController_->IsFinishedStep(stepId)) return false;
  const HalvaneFTUERecord& step = ftueBlueprint_->GetDataById(stepId);
  for (const std::string& required : step.RequireTriggerComplete) {
    if (!ftueDataController_->IsFinishedStep(required)) return false;
  }
  const std::optional<std::vector<RequireCondition>> conditions = step.GetRequireCondition();
  if (!conditions) return true;
  for (const RequireCondition& condition : *conditions) {
    if (!idToFtueConditions_.IsPassedCondition(condition.RequireId, condition.ConditionDetail)) return false;
  }
  return true;
}

void HalvaneFTUESystem::RegisterEnableObjectToStepId(platform::GameObject& object, const std::string& stepId) {
  stepIdToEnableObjects_[stepId].insert(platform::ObjectRef<platform::GameObject>(object));
  // Both tests are needed: IsFTUEActiveAble is false for a finished step, whose objects are to be
  // visible.
  object.SetActive(ftueDataController_->IsFinishedStep(stepId) || IsFTUEActiveAble(stepId));
}

void HalvaneFTUESystem::RegisterDisableObjectToStepId(platform::GameObject& object, const std::string& stepId) {
  // Hidden from registration on; the object is shown when its step starts and hidden again when
  // the step finishes.
  object.SetActive(false);
  stepIdToDisableObjects_[stepId].insert(platform::ObjectRef<platform::GameObject>(object));
}

bool HalvaneFTUESystem::IsAnyFtueActive() const {
  const std::shared_ptr<corbelin::IScreenPresenter>& top = screenManager_->CurrentActiveScreen().Value();
  return top && IsAnyFtueActive(*top);
}

bool HalvaneFTUESystem::IsAnyFtueActive(const corbelin::IScreenPresenter& screenPresenter) const {
  const std::string screen = corbelin::detail::RuntimeClassName(screenPresenter);
  for (const auto& [id, step] : *ftueBlueprint_) {
    if (step.ScreenLocation == screen && IsFTUEActiveAble(id)) return true;
  }
  return false;
}

// Avoids operator[], which would add an empty set for an unknown id. A pointer to a map value
// survives later insertions, so OnTrigger can hold one while showing objects registers more.
const HalvaneFTUESystem::ObjectSet* HalvaneFTUESystem::Find(const std::unordered_map<std::string, ObjectSet>& sets,
                                                            const std::string& stepId) const {
  const auto found = sets.find(stepId);
  return found == sets.end() ? nullptr : &found->second;
}

void HalvaneFTUESystem::ShowAll(const ObjectSet* objects, bool shown) {
  if (!objects) return;
  // A copy: showing an object may run code that registers more.
  const ObjectSet snapshot = *objects;
  for (const platform::ObjectRef<platform::GameObject>& object : snapshot) {
    if (platform::GameObject* live = object.Get()) live->SetActive(shown);
  }
}

void HalvaneFTUESystem::OnTrigger(const std::string& stepId) {
  // A trigger that arrives while a step is running is dropped, not queued.
  if (stepId.empty() || ftueController_->ThereIsFTUEActive()) return;
  const ObjectSet* enableObjects = Find(stepIdToEnableObjects_, stepId);
  if (IsFTUEActiveAble(stepId)) {
    ShowAll(enableObjects, true);
    const ObjectSet* disableObjects = Find(stepIdToDisableObjects_, stepId);
    ftueController_->DoActiveFTUE(stepId, disableObjects ? *disableObjects : ObjectSet{});
    return;
  }
  // The step cannot start now, so its objects are visible only if it has already been finished.
  ShowAll(enableObjects, ftueDataController_->IsFinishedStep(stepId));
}

// The order matters. With A leading to B, and B requiring A, A must be recorded before B is
// checked, or B would be refused. A must also be taken down before OnTrigger, which ignores
// triggers while a step is active.
void HalvaneFTUESystem::OnFinish(const IHaveStepId& signal) {
  const std::string stepId = signal.StepId();
  ftueDataController_->CompleteStep(stepId);
  ShowAll(Find(stepIdToDisableObjects_, stepId), false);
  ftueController_->DoDeactiveFTUE(stepId);
  // An empty id ends the chain. Otherwise the next step goes through the same checks as any
  // trigger, so it may still not start.
  const std::string next = ftueBlueprint_->GetDataById(stepId).NextStepId;
  if (!next.empty()) OnTrigger(next);
}

}  // namespace halvane

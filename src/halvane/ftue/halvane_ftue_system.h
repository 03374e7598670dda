#pragma once
// Runs the first-time tutorial: shows a step when its trigger arrives and
// the step may show (not finished, the steps it waits for finished, its
// conditions passed), finishes it when its highlighted button is clicked or
// game code asks, and chains to the next step at once. One step runs at a
// time; a trigger that arrives meanwhile is dropped, not queued.
//
// Scene objects can be tied to a step: an enable object shows once the step
// may show or is finished; a disable object shows only while the step runs.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corbelin/screenflow/mvp/screen_presenter.h"
#include "corbelin/screenflow/screen_manager/i_screen_manager.h"
#include "halvane/ftue/ftue_condition.h"
#include "halvane/ftue/ftue_condition_map.h"
#include "halvane/ftue/ftue_signals.h"
#include "halvane/ftue/halvane_ftue_blueprint.h"
#include "halvane/ftue/halvane_ftue_controller.h"
#include "halvane/ftue/halvane_ftue_data_controller.h"
#include "platform/di/inject.h"
#include "platform/di/lifecycle.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_subscription.h"
#include "platform/scene/game_object.h"

namespace halvane {

class HalvaneFTUESystem : public platform::IInitializable {
 public:
  using ObjectSet = std::unordered_set<platform::ObjectRef<platform::GameObject>>;
  using Interfaces = platform::Contracts<platform::IInitializable>;
  using Inject = platform::Inject<platform::SignalSink, HalvaneFTUEDataController, HalvaneFTUEBlueprint,
                                  HalvaneFTUEController, corbelin::IScreenManager,
                                  std::vector<std::shared_ptr<IFtueCondition>>>;

  // Two conditions with one id throw corbelin::DuplicateKeyError.
  HalvaneFTUESystem(std::shared_ptr<platform::SignalSink> signalBus,
                    std::shared_ptr<HalvaneFTUEDataController> ftueDataController,
                    std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint,
                    std::shared_ptr<HalvaneFTUEController> ftueController,
                    std::shared_ptr<corbelin::IScreenManager> screenManager,
                    const std::vector<std::shared_ptr<IFtueCondition>>& conditions);

  // Follows the trigger, button-click and do-action signals.
  void Initialize() override;

  // Whether the step may show now. A step missing from the table throws the
  // table's error; a condition id no condition has throws std::out_of_range.
  bool IsFTUEActiveAble(const std::string& stepId) const;

  // Shows `object` exactly when the step is finished or may show now, and
  // keeps showing it with the step.
  void RegisterEnableObjectToStepId(platform::GameObject& object, const std::string& stepId);
  // Hides `object`; it shows only while the step runs.
  void RegisterDisableObjectToStepId(platform::GameObject& object, const std::string& stepId);

  // Whether a step of the top screen may show now.
  bool IsAnyFtueActive() const;
  // Whether a step whose screen is `screenPresenter`'s class may show now.
  bool IsAnyFtueActive(const corbelin::IScreenPresenter& screenPresenter) const;

  const FtueConditionMap& IDToFtueConditions() const { return idToFtueConditions_; }
  const std::unordered_map<std::string, ObjectSet>& StepIdToEnableObjects() const { return stepIdToEnableObjects_; }
  const std::unordered_map<std::string, ObjectSet>& StepIdToDisableObjects() const { return stepIdToDisableObjects_; }

 private:
  void OnTrigger(const std::string& stepId);
  void OnFinish(const IHaveStepId& signal);
  static void ShowAll(const ObjectSet* objects, bool shown);
  const ObjectSet* Find(const std::unordered_map<std::string, ObjectSet>& sets, const std::string& stepId) const;

  std::shared_ptr<platform::SignalSink> signalBus_;
  std::shared_ptr<HalvaneFTUEDataController> ftueDataController_;
  std::shared_ptr<HalvaneFTUEBlueprint> ftueBlueprint_;
  std::shared_ptr<HalvaneFTUEController> ftueController_;
  std::shared_ptr<corbelin::IScreenManager> screenManager_;
  FtueConditionMap idToFtueConditions_;
  std::unordered_map<std::string, ObjectSet> stepIdToEnableObjects_;
  std::unordered_map<std::string, ObjectSet> stepIdToDisableObjects_;
  std::vector<platform::SignalSubscription> subscriptions_;
};

}  // namespace halvane

/*
 * Declares the cooking screen's view and the presenter that works it. The view holds references to
 * scene objects and hands them out as raw pointers. Progress and step changes come in as signals:
 * a progress signal goes straight to the fill bar, while a step change starts an asynchronous move
 * to the next step. Drag, exit and ingredient handlers are the other way in, and the presenter
 * shares the pour and mix controllers and the step data with their other owners through shared
 * pointers.
 */
#pragma once
// The cooking screen, shown from the start of a dish's cooking until the eat
// screen: the step marks, the ingredient choice of a select step, the bar of
// the current pour or mix, and the two drag areas that pour and stir.

#include <memory>
#include <vector>

#include "halvane/services/ads/halvane_ad_service_wrapper.h"
#include "pellucor/blueprints/gameplay_misc_param_blueprint.h"
#include "pellucor/main/gameplay/diy/diy_data_manager.h"
#include "pellucor/main/gameplay/diy/mix_controller.h"
#include "pellucor/main/gameplay/diy/pour_controller.h"
#include "pellucor/main/ui/items/canvas_group_controller.h"
#include "pellucor/main/ui/screens/diy/diy_back_to_home_screen_presenter.h"
#include "pellucor/main/ui/screens/diy/diy_item.h"
#include "pellucor/main/ui/screens/diy/step_progress_item.h"
#include "platform/di/signal_subscription.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"

namespace pellucor {

class DIYScreenView : public platform::Cloneable<DIYScreenView, DIYBackToHomeScreenView> {
 public:
  DIYScreenView() = default;
  // The default copy takes the references as they stand, so until AwakeEngineEvent has run, a copy
  // still holds those of its template.
  DIYScreenView(const DIYScreenView&) = default;

  // Set on the view's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<CanvasGroupController> selectIngredientCanvas;
  platform::ObjectRef<CanvasGroupController> pourIngredientCanvas;
  platform::ObjectRef<CanvasGroupController> mixIngredientCanvas;
  platform::ObjectRef<CanvasGroupController> bottomCanvasGroup;
  platform::ObjectRef<StepProgressAdapter> stepProgressAdapter;
  platform::ObjectRef<DIYItemAdapter> diyItemAdapter;
  platform::ObjectRef<platform::Image> fillSlider;
  platform::ObjectRef<platform::EventTrigger> pourEventTrigger;
  platform::ObjectRef<platform::EventTrigger> mixEventTrigger;
  platform::ObjectRef<platform::GameObject> dragTutObj;
  platform::ObjectRef<platform::GameObject> rotateTutObj;

  // These getters look the object up at each call and give no ownership. Test the result for null,
  // and fetch it again after a co_await instead of keeping the pointer, since the object can be
  // destroyed while the coroutine is suspended.
  CanvasGroupController* SelectIngredientCanvas() const { return selectIngredientCanvas.Get(); }
  CanvasGroupController* PourIngredientCanvas() const { return pourIngredientCanvas.Get(); }
  CanvasGroupController* MixIngredientCanvas() const { return mixIngredientCanvas.Get(); }
  CanvasGroupController* BottomCanvasGroup() const { return bottomCanvasGroup.Get(); }
  StepProgressAdapter* GetStepProgressAdapter() const { return stepProgressAdapter.Get(); }
  DIYItemAdapter* GetDIYItemAdapter() const { return diyItemAdapter.Get(); }
  platform::Image* FillSlider() const { return fillSlider.Get(); }
  platform::EventTrigger* PourEventTrigger() const { return pourEventTrigger.Get(); }
  platform::EventTrigger* MixEventTrigger() const { return mixEventTrigger.Get(); }
  platform::GameObject* DragTutObj() const { return dragTutObj.Get(); }
  platform::GameObject* RotateTutObj() const { return rotateTutObj.Get(); }

 protected:
  // Keep this in step with the reference fields above: one that is added there but not re-aimed
  // here would leave the copy driving its template's object.
  void AwakeEngineEvent() override;
};

class DIYScreenPresenter : public DIYBackToHomeScreenPresenter<DIYScreenView> {
  using Base = DIYBackToHomeScreenPresenter<DIYScreenView>;

 public:
  static constexpr corbelin::ScreenInfo<DIYScreenPresenter> kScreenInfo{"DIYScreenView"};
  using Inject = platform::Inject<platform::SignalBus, halvane::HalvaneInventoryDataController, ScreenProvider,
                                  platform::DiContainer, DIYDataManager, GameplayMiscParamBlueprint, PourController,
                                  MixController, halvane::HalvaneAdServiceWrapper>;

  // The parameters follow the order of the types listed in Inject, so a new dependency belongs in
  // both places at the same position.
  DIYScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                     std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                     std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                     std::shared_ptr<DIYDataManager> diyDataManager,
                     std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint,
                     std::shared_ptr<PourController> pourController, std::shared_ptr<MixController> mixController,
                     std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper);

  platform::Task<> BindData() override;
  void Dispose() override;

  void InitCanvasGroupSelect(bool isImmediate);
  void InitPourIngredient();
  void InitMixIngredient();
  void SetActiveDragTut(bool isActive);
  void SetActiveRotateTut(bool isActive);
  void ChangeFillSlider(float amount);
  // Percent reaches the bar unscaled, so the signal's sender and ChangeFillSlider have to agree on
  // its range.
  void OnUpdatePourStateProgress(const UpdateStateProgressSignal& signal) { ChangeFillSlider(signal.Percent); }
  // Forget lets the handler return while the move is still running, so code that raises the signal
  // can't count on the step having changed.
  void OnMoveNextDIYStep(const ChangeToNextDIYStepSignal& signal) { MoveNextDIYStep(signal.StepDataRecord).Forget(); }
  void EnterCurrentStep(const DIYStepDataRecord* record);
  platform::Task<> InitDIYIngredient(int step);
  // The drag areas: pouring and its end, stirring and its end.
  void OnPourDrag();
  void OnPourExit();
  void OnMixDrag();
  void OnExitDrag();
  void OnSelectIngredient(const DIYIngredientItemRecord& record);
  void OnAdsSelect(const DIYIngredientItemRecord& record);
  // The pointer doesn't keep the record alive: it has to stay valid across every suspension after
  // which the task still reads it.
  platform::Task<> OnSelect(const DIYIngredientItemRecord* record);

  // Gives a reference to the presenter's own list, not a copy; it ends with the presenter, and
  // references to elements can break when the list is refilled.
  const std::vector<StepProgressItemModel>& StepProgressItemModels() const { return stepProgressItemModels; }

 protected:
  void OnViewReady() override;

 private:
  platform::Task<> InitDIYProgress();
  // The record is taken by value so that the coroutine owns it; a reference into the signal could
  // dangle after the first suspension.
  platform::Task<> MoveNextDIYStep(DIYStepDataRecord record);
  void InitPourEventTrigger();
  void InitMixEventTrigger();

  std::shared_ptr<DIYDataManager> diyDataManager;
  std::shared_ptr<GameplayMiscParamBlueprint> gameplayMiscParamBlueprint;
  std::shared_ptr<PourController> pourController;
  std::shared_ptr<MixController> mixController;
  std::shared_ptr<halvane::HalvaneAdServiceWrapper> adServiceWrapper;
  std::vector<StepProgressItemModel> stepProgressItemModels;
  platform::SignalSubscription nextStep_;
  platform::SignalSubscription progress_;
};

}  // namespace pellucor

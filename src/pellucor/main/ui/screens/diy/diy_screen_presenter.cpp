/*
 * Drives the cooking screen, which has one of three panels enabled at a time: select, pour or mix.
 * BindData subscribes to the step and progress signals and lays out the progress marks.
 * MoveNextDIYStep updates those marks and opens the panel for the step's type; picking an
 * ingredient then switches to the pour panel and signals the change to pouring. Drags on the pour
 * and mix areas are passed on to their controllers. Dispose puts the panels back to select and
 * ends the subscriptions, so that a later BindData starts afresh.
 */
#include "pellucor/main/ui/screens/diy/diy_screen_presenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/errors.h"
#include "halvane/models/elements/unlock_type.h"
#include "pellucor/extensions/extension_methods.h"
#include "pellucor/main/gameplay/diy/states/pour_ingredient_state.h"

namespace pellucor {

namespace {

constexpr float kDiyPanelFade = 1.0F;
constexpr float kBottomFade = 0.5F;

void SetDiyObjectActive(platform::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The base wakes first, then the references copied from the template are pointed at this copy's
// own objects. The two hints are game objects rather than components, so they go through
// ReaimObjectAtCopy.
void DIYScreenView::AwakeEngineEvent() {
  DIYBackToHomeScreenView::AwakeEngineEvent();
  const platform::GameObject& self = GetGameObject();
  selectIngredientCanvas = corbelin::ReaimAtCopy(selectIngredientCanvas, self);
  pourIngredientCanvas = corbelin::ReaimAtCopy(pourIngredientCanvas, self);
  mixIngredientCanvas = corbelin::ReaimAtCopy(mixIngredientCanvas, self);
  bottomCanvasGroup = corbelin::ReaimAtCopy(bottomCanvasGroup, self);
  stepProgressAdapter = corbelin::ReaimAtCopy(stepProgressAdapter, self);
  diyItemAdapter = corbelin::ReaimAtCopy(diyItemAdapter, self);
  fillSlider = corbelin::ReaimAtCopy(fillSlider, self);
  pourEventTrigger = corbelin::ReaimAtCopy(pourEventTrigger, self);
  mixEventTrigger = corbelin::ReaimAtCopy(mixEventTrigger, self);
  dragTutObj = corbelin::ReaimObjectAtCopy(dragTutObj, self);
  rotateTutObj = corbelin::ReaimObjectAtCopy(rotateTutObj, self);
}

DIYScreenPresenter::DIYScreenPresenter(std::shared_ptr<platform::SignalBus> signalBus,
                                       std::shared_ptr<halvane::HalvaneInventoryDataController> inventoryDataController,
                                       std::shared_ptr<ScreenProvider> screenProvider, platform::DiContainer& container,
                                       std::shared_ptr<DIYDataManager> inDiyDataManager,
                                       std::shared_ptr<GameplayMiscParamBlueprint> inGameplayMiscParamBlueprint,
                                       std::shared_ptr<PourController> inPourController,
                                       std::shared_ptr<MixController> inMixController,
                                       std::shared_ptr<halvane::HalvaneAdServiceWrapper> inAdServiceWrapper)
    : Base(std::move(signalBus), std::move(inventoryDataController), std::move(screenProvider), container),
      diyDataManager(std::move(inDiyDataManager)),
      gameplayMiscParamBlueprint(std::move(inGameplayMiscParamBlueprint)),
      pourController(std::move(inPourController)),
      mixController(std::move(inMixController)),
      adServiceWrapper(std::move(inAdServiceWrapper)) {}

// Sets the starting layout without fades; the bottom group stays hidden until an ingredient list
// is filled. Drag handlers are added here and not in BindData, since adding them on each binding
// would handle one drag several times.
void DIYScreenPresenter::OnViewReady() {
  Base::OnViewReady();
  DIYScreenView* view = View();
  if (!view) return;
  if (CanvasGroupController* bottom = view->BottomCanvasGroup()) bottom->Disable(kDiyPanelFade, true);
  InitCanvasGroupSelect(true);
  InitPourEventTrigger();
  InitMixEventTrigger();
}

// The one panel switch that can be immediate; the pour and mix variants always fade. Each of the
// three sets all panels, so it does not matter which was open before.
void DIYScreenPresenter::InitCanvasGroupSelect(bool isImmediate) {
  DIYScreenView* view = View();
  if (!view) return;
  if (CanvasGroupController* select = view->SelectIngredientCanvas()) select->Enable(kDiyPanelFade, isImmediate);
  if (CanvasGroupController* pour = view->PourIngredientCanvas()) pour->Disable(kDiyPanelFade, isImmediate);
  if (CanvasGroupController* mix = view->MixIngredientCanvas()) mix->Disable(kDiyPanelFade, isImmediate);
}

void DIYScreenPresenter::InitPourIngredient() {
  DIYScreenView* view = View();
  if (!view) return;
  if (CanvasGroupController* select = view->SelectIngredientCanvas()) select->Disable(kDiyPanelFade, false);
  if (CanvasGroupController* pour = view->PourIngredientCanvas()) pour->Enable(kDiyPanelFade, false);
  if (CanvasGroupController* mix = view->MixIngredientCanvas()) mix->Disable(kDiyPanelFade, false);
}

void DIYScreenPresenter::InitMixIngredient() {
  DIYScreenView* view = View();
  if (!view) return;
  if (CanvasGroupController* select = view->SelectIngredientCanvas()) select->Disable(kDiyPanelFade, false);
  if (CanvasGroupController* pour = view->PourIngredientCanvas()) pour->Disable(kDiyPanelFade, false);
  if (CanvasGroupController* mix = view->MixIngredientCanvas()) mix->Enable(kDiyPanelFade, false);
}

// Starting a drag hides the hint, each drag event reaches the pour controller, and the end of the
// drag tells it to stop. The mix trigger is wired the same way with the rotate hint.
void DIYScreenPresenter::InitPourEventTrigger() {
  platform::EventTrigger* trigger = View() ? View()->PourEventTrigger() : nullptr;
  if (!trigger) return;
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::BeginDrag,
                                  [this](const platform::PointerEventData&) { SetActiveDragTut(false); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::Drag,
                                  [this](const platform::PointerEventData&) { OnPourDrag(); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::EndDrag,
                                  [this](const platform::PointerEventData&) { OnPourExit(); });
}

void DIYScreenPresenter::InitMixEventTrigger() {
  platform::EventTrigger* trigger = View() ? View()->MixEventTrigger() : nullptr;
  if (!trigger) return;
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::BeginDrag,
                                  [this](const platform::PointerEventData&) { SetActiveRotateTut(false); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::Drag,
                                  [this](const platform::PointerEventData&) { OnMixDrag(); });
  ExtensionMethods::AddEventEntry(*trigger, platform::EventTriggerType::EndDrag,
                                  [this](const platform::PointerEventData&) { OnExitDrag(); });
}

void DIYScreenPresenter::OnPourDrag() { pourController->OnPourDrag(); }

void DIYScreenPresenter::OnPourExit() { pourController->OnPourExit(); }

void DIYScreenPresenter::OnMixDrag() { mixController->OnDragMix(); }

void DIYScreenPresenter::OnExitDrag() { mixController->OnExitMix(); }

void DIYScreenPresenter::SetActiveDragTut(bool isActive) {
  if (DIYScreenView* view = View()) SetDiyObjectActive(view->DragTutObj(), isActive);
}

void DIYScreenPresenter::SetActiveRotateTut(bool isActive) {
  if (DIYScreenView* view = View()) SetDiyObjectActive(view->RotateTutObj(), isActive);
}

void DIYScreenPresenter::ChangeFillSlider(float amount) {
  if (DIYScreenView* view = View()) {
    if (platform::Image* bar = view->FillSlider()) bar->SetFillAmount(amount);
  }
}

platform::Task<> DIYScreenPresenter::BindData() {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  ChangeFillSlider(0.0F);
  SetActiveDragTut(true);
  SetActiveRotateTut(true);
  // Subscribed before the first wait, so a signal sent while the marks are being built is not
  // lost. Both handlers capture a plain this and are ended in Dispose.
  nextStep_ = SignalBus().Subscribe<ChangeToNextDIYStepSignal>(
      [this](const ChangeToNextDIYStepSignal& signal) { OnMoveNextDIYStep(signal); });
  progress_ = SignalBus().Subscribe<UpdateStateProgressSignal>(
      [this](const UpdateStateProgressSignal& signal) { OnUpdatePourStateProgress(signal); });
  co_await InitDIYProgress();
  co_await Base::BindData();
}

platform::Task<> DIYScreenPresenter::InitDIYProgress() {
  // Emptied first, or marks would pile up over visits: with DIYAmountStep at 4 there are four
  // marks, all UnCompleted.
  stepProgressItemModels.clear();
  for (int i = 0; i < gameplayMiscParamBlueprint->DIYAmountStep; ++i) {
    stepProgressItemModels.emplace_back(StepProgressType::UnCompleted);
  }
  StepProgressAdapter* marks = View() ? View()->GetStepProgressAdapter() : nullptr;
  const std::shared_ptr<platform::DiContainer> container = SceneContainer();
  // The models are filled even without an adapter or container, and the finished task lets
  // BindData go on.
  if (!marks || !container) return platform::Task<>::Completed();
  return marks->InitAdapter(stepProgressItemModels, *container);
}

platform::Task<> DIYScreenPresenter::MoveNextDIYStep(DIYStepDataRecord record) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const int id = record.Id;
  const int marks = static_cast<int>(stepProgressItemModels.size());
  // Step ids count from 1 and marks from 0: step 3 sets index 2 to Doing and index 1 to Completed.
  // Step 1 has no mark before it to complete. With four marks, an id of 5 completes index 3 and
  // has no mark of its own.
  if (id - 1 >= 0 && id - 1 < marks) {
    stepProgressItemModels[static_cast<std::size_t>(id - 1)].StepProgressType = StepProgressType::Doing;
  }
  if (id - 2 >= 0 && id - 2 < marks) {
    stepProgressItemModels[static_cast<std::size_t>(id - 2)].StepProgressType = StepProgressType::Completed;
  }
  // For an id without a record this passes null, and the panels stay as they are.
  EnterCurrentStep(diyDataManager->TryGetDIYStepDataRecord(id));
  ChangeFillSlider(0.0F);
  if (StepProgressAdapter* adapter = View() ? View()->GetStepProgressAdapter() : nullptr) {
    // Can be tested after the wait, where the raw pointer could not tell whether the list was
    // destroyed meanwhile.
    const platform::ObjectRef<StepProgressAdapter> list(adapter);
    co_await adapter->UpdateAdapter(stepProgressItemModels);
    if (!list) co_return;
  }
  SetActiveDragTut(true);
}

void DIYScreenPresenter::EnterCurrentStep(const DIYStepDataRecord* record) {
  if (!record) return;
  switch (record->StepType) {
    case DIYStepType::MixIngredient:
      InitMixIngredient();
      return;
    case DIYStepType::SelectIngredient:
      // Not awaited, so the progress marks update while the ingredient list is being filled.
      InitDIYIngredient(record->Id).Forget();
      return;
  }
  // Reached for a step type without a case above; a new type must be given its panel there.
  throw corbelin::ArgumentOutOfRangeError("StepType", std::to_string(static_cast<int>(record->StepType)));
}

platform::Task<> DIYScreenPresenter::InitDIYIngredient(int step) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const DIYStepDataRecord* record = diyDataManager->TryGetDIYStepDataRecord(step);
  if (!record || record->Category.empty()) co_return;
  std::vector<const DIYIngredientItemRecord*> rows = diyDataManager->GetListIngredientItemByCategory(record->Category);
  const std::shared_ptr<DIYDataManager> data = diyDataManager;
  // Ingredients of the order come first and each group keeps its own order: A, B, C, D with B and
  // D in the recipe becomes B, D, A, C.
  std::stable_partition(rows.begin(), rows.end(),
                        [&data](const DIYIngredientItemRecord* row) { return data->IsInRecipe(*row); });
  std::vector<DIYItemModel> models;
  for (const DIYIngredientItemRecord* row : rows) {
    models.emplace_back([this](const DIYIngredientItemRecord& picked) { OnSelectIngredient(picked); }, row,
                        data->IsInRecipe(*row));
  }
  DIYItemAdapter* adapter = View() ? View()->GetDIYItemAdapter() : nullptr;
  const std::shared_ptr<platform::DiContainer> container = SceneContainer();
  if (!adapter || !container) co_return;
  co_await adapter->InitItemAdapter(std::move(models), *container);
  // The bottom group and the select panel are enabled only after the list is filled, so the
  // previous step's items are not brought up.
  DIYScreenView* view = View();
  if (!view) co_return;
  if (CanvasGroupController* bottom = view->BottomCanvasGroup()) bottom->Enable(kBottomFade, false);
  // Step 1 switches at once, as the select panel is already up from OnViewReady or Dispose; later
  // steps fade over from another panel.
  InitCanvasGroupSelect(step == 1);
}

void DIYScreenPresenter::OnSelectIngredient(const DIYIngredientItemRecord& record) {
  // An ingredient unlocked by ads is poured only after the rewarded ad; other unlock types go
  // straight to OnSelect.
  if (record.UnlockType == halvane::UnlockType::Ads) {
    OnAdsSelect(record);
    return;
  }
  OnSelect(&record).Forget();
}

void DIYScreenPresenter::OnAdsSelect(const DIYIngredientItemRecord& record) {
  const DIYIngredientItemRecord* row = &record;
  // Nothing happens if the presenter is gone when the ad ends. The row is held by pointer all that
  // time, so the record passed in has to outlive the ad.
  adServiceWrapper->ShowRewardedAd(std::string(RewardPlacement::SelectDIYItem), [this, weak = weak_from_this(), row] {
    if (weak.lock()) OnSelect(row).Forget();
  });
}

// The record must not be null. The order matters: the pour controller finishes taking the
// ingredient and the score is counted before the signal asks for PourIngredientState.
platform::Task<> DIYScreenPresenter::OnSelect(const DIYIngredientItemRecord* record) {
  const std::shared_ptr<corbelin::IScreenPresenter> keep = shared_from_this();
  const std::shared_ptr<DIYDataManager> data = diyDataManager;
  const std::shared_ptr<PourController> pour = pourController;
  InitPourIngredient();
  co_await pour->SelectIngredient(*record);
  data->CheckIngredientToAddScore(*record);
  SignalBus().Fire(ChangeDIYStateSignal{typeid(PourIngredientState)});
}

void DIYScreenPresenter::Dispose() {
  Base::Dispose();
  if (DIYScreenView* view = View()) {
    if (CanvasGroupController* bottom = view->BottomCanvasGroup()) bottom->Disable(kDiyPanelFade, true);
  }
  // Restores the starting panels at once, so the next opening does not begin on the last dish's
  // pour or mix panel.
  InitCanvasGroupSelect(true);
  // BindData subscribes anew; left in place, the handlers would go on reacting to signals after
  // the screen is disposed.
  nextStep_.Unsubscribe();
  progress_.Unsubscribe();
}

}  // namespace pellucor

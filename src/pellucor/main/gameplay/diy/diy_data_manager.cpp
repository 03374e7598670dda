/*
 * Keeps the step counter, the score and the order of one dish, and looks up steps and ingredients
 * in two blueprint tables. ChangeToNextDIYStep moves the counter and fires the signals that drive
 * the state machine, while RandomRecipe sets the order that later picks are scored against. The
 * order holds pointers into the ingredient table, so those rows must stay in place while it is in
 * use.
 */
#include "pellucor/main/gameplay/diy/diy_data_manager.h"

#include <algorithm>
#include <utility>

#include "corbelin/utilities/errors.h"
#include "corbelin/utilities/extension/list_extension.h"
#include "pellucor/extensions/static_value/static_value.h"
#include "pellucor/main/gameplay/diy/states/mix_ingredient_state.h"
#include "pellucor/main/gameplay/diy/states/select_ingredient_state.h"
#include "pellucor/signals/main_scene_signals.h"

namespace pellucor {

DIYDataManager::DIYDataManager(std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<DIYStepDataBlueprint> diyStepDataBlueprint,
                               std::shared_ptr<DIYIngredientItemBlueprint> ingredientItemBlueprint,
                               std::shared_ptr<RunTimeData> runTimeData)
    : signalBus_(std::move(signalBus)),
      diyStepDataBlueprint_(std::move(diyStepDataBlueprint)),
      ingredientItemBlueprint_(std::move(ingredientItemBlueprint)),
      runTimeData_(std::move(runTimeData)) {}

void DIYDataManager::PreloadIngredientSprite() {
  for (const auto& [id, record] : *ingredientItemBlueprint_) runTimeData_->GetOrAddSprite(record.ImageAddressable).Forget();
}

const DIYStepDataRecord* DIYDataManager::TryGetDIYStepDataRecord(int step) const {
  return diyStepDataBlueprint_->TryGetValue(step);
}

bool DIYDataManager::TryGetDIYStepType(int step, DIYStepType& type) const {
  const DIYStepDataRecord* record = TryGetDIYStepDataRecord(step);
  // `type` is written even without a row, so only the return value tells a missing row from a real
  // SelectIngredient step.
  type = record ? record->StepType : DIYStepType::SelectIngredient;
  return record != nullptr;
}

std::vector<const DIYIngredientItemRecord*> DIYDataManager::GetListIngredientItemByCategory(
    const std::string& category) const {
  std::vector<const DIYIngredientItemRecord*> rows;
  // The loop must bind by reference: the address of `record` is kept, and a copy would be gone
  // after its iteration.
  for (const auto& [id, record] : *ingredientItemBlueprint_) {
    if (record.Category == category) rows.push_back(&record);
  }
  return rows;
}

void DIYDataManager::ChangeToNextDIYStep() {
  // The counter is 0 after a reset, so the first call begins step 1. It moves even without a row:
  // with rows 1 to 3, a fourth call leaves it at 4 and fires nothing.
  ++currentStep_;
  const DIYStepDataRecord* record = TryGetDIYStepDataRecord(currentStep_);
  if (!record) return;
  // Fired ahead of the state request, so the new row is announced before the machine is asked to
  // change state.
  signalBus_->Fire(ChangeToNextDIYStepSignal{*record});
  switch (record->StepType) {
    case DIYStepType::SelectIngredient:
      signalBus_->Fire(ChangeDIYStateSignal{typeid(SelectIngredientState)});
      return;
    case DIYStepType::MixIngredient:
      signalBus_->Fire(ChangeDIYStateSignal{typeid(MixIngredientState)});
      return;
  }
  // By now the counter has moved and the step signal is out; neither is undone by the throw.
  throw corbelin::ArgumentOutOfRangeError("StepType", std::to_string(static_cast<int>(record->StepType)));
}

void DIYDataManager::RandomRecipe() {
  // All three draws come before the old order is cleared, so a throw from an empty category leaves
  // that order as it was.
  const auto food = corbelin::ListExtension::PickRandom(GetListIngredientItemByCategory(std::string(DIYItemCategory::Food)));
  const auto sauce =
      corbelin::ListExtension::PickRandom(GetListIngredientItemByCategory(std::string(DIYItemCategory::Sauce)));
  const auto fruit =
      corbelin::ListExtension::PickRandom(GetListIngredientItemByCategory(std::string(DIYItemCategory::Fruit)));
  currentRecipe_.clear();
  currentRecipe_ = {food, sauce, fruit};
  const auto dropped = corbelin::ListExtension::PickRandom(currentRecipe_);
  // The dropped row was picked from this same list, so the search finds it and the erase is valid.
  // With food, sauce and fruit drawn and sauce dropped, food and fruit remain.
  currentRecipe_.erase(std::find(currentRecipe_.begin(), currentRecipe_.end(), dropped));
}

bool DIYDataManager::IsInRecipe(const DIYIngredientItemRecord& record) const {
  // Compares addresses, not fields: a copy of a row does not match, so callers must pass the
  // table's own record.
  return std::find(currentRecipe_.begin(), currentRecipe_.end(), &record) != currentRecipe_.end();
}

void DIYDataManager::CheckIngredientToAddScore(const DIYIngredientItemRecord& record) {
  // Earlier picks are not remembered here, so the same row passed twice adds two points.
  if (IsInRecipe(record)) ++ingredientScore_;
}

void DIYDataManager::ResetStep() {
  currentStep_ = 0;
  ingredientScore_ = 0;
}

void DIYDataManager::ClearDIYCache() {
  currentStep_ = 0;
  ingredientScore_ = 0;
  ClearRecipe();
}

}  // namespace pellucor

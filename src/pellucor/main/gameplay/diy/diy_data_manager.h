#pragma once
// The run data of the dish being cooked: the step in progress, the order
// the cat gave (two rows of the ingredient table, held as the table's own
// rows, so membership is identity) and how many picks were part of it.
// Moves the mode from step to step. Leaving the DIY mode clears it.
//
// One instance in the main scene's container.

#include <memory>
#include <string>
#include <vector>

#include "pellucor/blueprints/diy/diy_ingredient_item_blueprint.h"
#include "pellucor/blueprints/diy/diy_step_data_blueprint.h"
#include "pellucor/main/systems/run_time_data/run_time_data.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace pellucor {

class DIYDataManager {
 public:
  using Inject = platform::Inject<platform::SignalBus, DIYStepDataBlueprint, DIYIngredientItemBlueprint, RunTimeData>;

  DIYDataManager(std::shared_ptr<platform::SignalBus> signalBus,
                 std::shared_ptr<DIYStepDataBlueprint> diyStepDataBlueprint,
                 std::shared_ptr<DIYIngredientItemBlueprint> ingredientItemBlueprint,
                 std::shared_ptr<RunTimeData> runTimeData);

  // Starts loading every ingredient's picture into the run-time sprite
  // cache; nothing waits for it.
  void PreloadIngredientSprite();
  // The step row numbered `step`, or null.
  const DIYStepDataRecord* TryGetDIYStepDataRecord(int step) const;
  // The type of that step; false (and SelectIngredient) without a row.
  bool TryGetDIYStepType(int step, DIYStepType& type) const;
  // The ingredient rows of `category` (exact match), in table order.
  std::vector<const DIYIngredientItemRecord*> GetListIngredientItemByCategory(const std::string& category) const;

  // Begins the next step: fires ChangeToNextDIYStepSignal with its row, then
  // asks for the select or the mix state. Without a row for it nothing is
  // fired; a step type outside the two throws ArgumentOutOfRangeError after
  // the step signal.
  void ChangeToNextDIYStep();
  // A new order: one Food, one Sauce and one Fruit row drawn at random, then
  // one of the three dropped at random. A category without rows throws.
  void RandomRecipe();
  void ClearRecipe() { currentRecipe_.clear(); }
  // One more point when `record` is part of the order.
  void CheckIngredientToAddScore(const DIYIngredientItemRecord& record);
  bool IsInRecipe(const DIYIngredientItemRecord& record) const;
  // Step 0 and score 0; the order stays.
  void ResetStep();
  // Step 0, score 0 and no order.
  void ClearDIYCache();

  int CurrentStep() const { return currentStep_; }
  int IngredientScore() const { return ingredientScore_; }
  void SetIngredientScore(int score) { ingredientScore_ = score; }
  const std::vector<const DIYIngredientItemRecord*>& CurrentRecipe() const { return currentRecipe_; }

 private:
  std::shared_ptr<platform::SignalBus> signalBus_;
  std::shared_ptr<DIYStepDataBlueprint> diyStepDataBlueprint_;
  std::shared_ptr<DIYIngredientItemBlueprint> ingredientItemBlueprint_;
  std::shared_ptr<RunTimeData> runTimeData_;
  int currentStep_ = 0;
  int ingredientScore_ = 0;
  std::vector<const DIYIngredientItemRecord*> currentRecipe_;
};

}  // namespace pellucor

#pragma once
// The run data of the dish being cooked. Leaving the DIY mode clears it.

#include <string>
#include <vector>

namespace pellucor {

class DIYDataManager {
 public:
  // Resets the step counter and the ingredient score and empties the recipe.
  void ClearDIYCache() {
    currentStep_ = 0;
    ingredientScore_ = 0;
    currentRecipe_.clear();
  }
  int CurrentStep() const { return currentStep_; }
  int IngredientScore() const { return ingredientScore_; }
  const std::vector<std::string>& CurrentRecipe() const { return currentRecipe_; }

 private:
  int currentStep_ = 0;
  int ingredientScore_ = 0;
  std::vector<std::string> currentRecipe_;
};

}  // namespace pellucor

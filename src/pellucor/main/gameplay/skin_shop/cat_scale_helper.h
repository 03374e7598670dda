#pragma once
// The size of the current cat: a factor read from the cat-age-size table by
// the cat's age in years (its months / 12), 0 years when there is no cat.
// Stateless: computed afresh at every call. Bound once in the main scene,
// made on first use.

#include <memory>

#include "pellucor/blueprints/cat_age_size_data_blueprint.h"
#include "pellucor/models/user_data/user_local_data_controller.h"
#include "platform/di/inject.h"

namespace pellucor {

class CatScaleHelper {
 public:
  using Inject = platform::Inject<CatAgeSizeDataBlueprint, UserLocalDataController>;

  CatScaleHelper(std::shared_ptr<CatAgeSizeDataBlueprint> catAgeSizeDataBlueprint,
                 std::shared_ptr<UserLocalDataController> userLocalDataController);

  // Between two rows the factor follows the line through the row at or just
  // above the age and the row after it, in single precision: base +
  // (age - base.Age) * (next - base), with no division by the rows' gap; a
  // row's own age gives exactly its factor. Beyond the last row the factor
  // is the last row's, below the first row the first row's, so a cat that
  // keeps ageing stops growing. 1 when the table is empty.
  float GetScaleFactor() const;

  // The factor at `ageInYears`, by the same rule.
  float GetScaleFactor(float ageInYears) const;

 private:
  std::shared_ptr<CatAgeSizeDataBlueprint> catAgeSizeDataBlueprint_;
  std::shared_ptr<UserLocalDataController> userLocalDataController_;
};

}  // namespace pellucor

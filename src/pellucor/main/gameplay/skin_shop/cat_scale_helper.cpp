/*
 * Turns the current cat's age into a size factor by scanning the cat-age-size table in its own
 * iteration order. The overload without arguments finds the age and hands it to the other, which
 * does the lookup. Both scans stop at the first match, so the result relies on the rows coming in
 * ascending Age.
 */
#include "pellucor/main/gameplay/skin_shop/cat_scale_helper.h"

#include <utility>
#include <vector>

namespace pellucor {

CatScaleHelper::CatScaleHelper(std::shared_ptr<CatAgeSizeDataBlueprint> catAgeSizeDataBlueprint,
                               std::shared_ptr<UserLocalDataController> userLocalDataController)
    : catAgeSizeDataBlueprint_(std::move(catAgeSizeDataBlueprint)),
      userLocalDataController_(std::move(userLocalDataController)) {}

float CatScaleHelper::GetScaleFactor() const {
  const std::shared_ptr<CatData> cat = userLocalDataController_->GetCurrentCatData();
  // The float division keeps part years: 18 months give 1.5, not 1.
  const float age = cat ? static_cast<float>(cat->CatStat.Months) / 12.0F : 0.0F;
  return GetScaleFactor(age);
}

float CatScaleHelper::GetScaleFactor(float ageInYears) const {
  std::vector<const CatAgeSizeDataRecord*> rows;
  for (const auto& entry : *catAgeSizeDataBlueprint_) rows.push_back(&entry.second);
  if (rows.empty()) return 1.0F;
  const CatAgeSizeDataRecord* base = nullptr;
  for (const CatAgeSizeDataRecord* row : rows) {
    if (static_cast<float>(row->Age) >= ageInYears) {
      base = row;
      break;
    }
  }
  // Older than every row: the cat keeps the last row's size.
  if (!base) return rows.back()->ScaleFactor;
  // Younger than every row: the first row's size.
  if (base == rows.front() && ageInYears < static_cast<float>(base->Age)) return base->ScaleFactor;
  const CatAgeSizeDataRecord* next = nullptr;
  for (const CatAgeSizeDataRecord* row : rows) {
    if (row->Age > base->Age) {
      next = row;
      break;
    }
  }
  // No row is older than the base, so there is no line to follow.
  if (!next) return base->ScaleFactor;
  // With factors 0.5, 0.7 and 0.8 at ages 1, 2 and 3, age 1.5 has base 2 and next 3: 0.7 + (1.5 -
  // 2) * (0.8 - 0.7) = 0.65.
  return base->ScaleFactor + (ageInYears - static_cast<float>(base->Age)) * (next->ScaleFactor - base->ScaleFactor);
}

}  // namespace pellucor

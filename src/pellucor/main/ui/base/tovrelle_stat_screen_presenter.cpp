/*
 * Divides points by the top without clamping, so 120 of 100 gives 1.2.
 */
#include "pellucor/main/ui/base/tovrelle_stat_screen_presenter.h"

namespace pellucor::detail {

float LifePointRatio(float points, float maxPoints) { return maxPoints > 0 ? points / maxPoints : 0.0F; }

}  // namespace pellucor::detail

/*
 * Keeps the current step and sends each advance through the virtual SetProgress, so a derived bar
 * decides how to show it.
 */
#include "pellucor/main/ui/progress/progress_ui_item.h"

namespace pellucor {

platform::Task<> ProgressUIItem::Init(int /*totalCheckPoint*/, int /*checkPoint*/) {
  currentCheckPoint = 1;
  return platform::Task<>::Completed();
}

void ProgressUIItem::AddCurrentProgress(int addValue) {
  currentCheckPoint += addValue;
  SetProgress(currentCheckPoint);
}

}  // namespace pellucor

#pragma once
// A progress bar of one mark per step, centred on the bar and `itemSpace`
// apart along that vector; the marks of the steps reached are lit. The
// marks come from the object pool of the mark template and go back to it
// on Dispose.

#include <vector>

#include <glm/vec2.hpp>

#include "pellucor/main/ui/progress/check_point_item.h"
#include "pellucor/main/ui/progress/progress_ui_item.h"

namespace pellucor {

class CheckPointProgressUIItemView
    : public platform::Cloneable<CheckPointProgressUIItemView, ProgressUIItem> {
 public:
  CheckPointProgressUIItemView() = default;
  CheckPointProgressUIItemView(const CheckPointProgressUIItemView& other)
      : Cloneable(other), itemSpace(other.itemSpace), checkPointItemTemplate(other.checkPointItemTemplate) {}

  // Set in the editor: world units between two marks, and the mark template.
  glm::vec2 itemSpace{0.0F, 0.0F};
  platform::ObjectRef<CheckPointItem> checkPointItemTemplate;
  // The marks laid out by the last Init.
  std::vector<platform::ObjectRef<CheckPointItem>> checkPointItems;

  platform::Task<> Init(int totalCheckPoint, int checkPoint) override;
  // Lights marks 0 to checkPoint - 1 (marks are never unlit here); the step
  // after the last raises the completion only.
  void SetProgress(int checkPoint) override;
  // Unlights every mark and returns them to their pool.
  void Dispose() override;
};

}  // namespace pellucor

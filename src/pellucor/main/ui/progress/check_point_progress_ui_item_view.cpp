/*
 * Spawns and places one pooled mark per step, then lights them as steps are reached. Init must run
 * before SetProgress, which takes the number of steps from the marks in the list.
 */
#include "pellucor/main/ui/progress/check_point_progress_ui_item_view.h"

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/scene/transform.h"

namespace pellucor {

platform::Task<> CheckPointProgressUIItemView::Init(int total, int checkPoint) {
  co_await ProgressUIItem::Init(total, checkPoint);
  checkPointItems.clear();
  // Four marks give a middle of 1.5 and offsets -1.5, -0.5, 0.5 and 1.5; three give 1 and offsets
  // -1, 0 and 1.
  const float middle = static_cast<float>(total - 1) / 2.0F;
  const glm::vec3 centre = GetTransform().Position();
  for (int i = 0; i < total; ++i) {
    CheckPointItem* mark = corbelin::ObjectPoolExtensions::Spawn(checkPointItemTemplate.Get(), &GetTransform());
    if (!mark) continue;
    const float offset = static_cast<float>(i) - middle;
    mark->GetTransform().SetPosition({centre.x + offset * itemSpace.x, centre.y + offset * itemSpace.y, centre.z});
    mark->SetActiveCheckPoint(false);
    checkPointItems.emplace_back(mark);
  }
  // With a total of 0 there are no marks, so step 1 already counts as completion.
  SetProgress(1);
}

void CheckPointProgressUIItemView::SetProgress(int checkPoint) {
  ProgressUIItem::SetProgress(checkPoint);
  // With three marks, steps 1 to 3 report indexes 0 to 2 and step 4 completes.
  if (checkPoint == static_cast<int>(checkPointItems.size()) + 1) {
    OnCompletedEvent();
    return;
  }
  for (int i = 0; i < checkPoint && i < static_cast<int>(checkPointItems.size()); ++i) {
    if (CheckPointItem* mark = checkPointItems[static_cast<std::size_t>(i)].Get()) mark->SetActiveCheckPoint(true);
  }
  OnChangeCheckPointValueEvent(checkPoint - 1);
}

void CheckPointProgressUIItemView::Dispose() {
  for (const auto& item : checkPointItems) {
    if (CheckPointItem* mark = item.Get()) mark->SetActiveCheckPoint(false);
  }
  if (CheckPointItem* prefab = checkPointItemTemplate.Get()) corbelin::ObjectPoolExtensions::RecycleAll(prefab);
}

}  // namespace pellucor

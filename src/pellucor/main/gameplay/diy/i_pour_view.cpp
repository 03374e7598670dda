/*
 * Moves a pour object away at an even speed and then recycles it, provided it still exists and is
 * active.
 */
#include "pellucor/main/gameplay/diy/i_pour_view.h"

#include "corbelin/object_pool/object_pool_extensions.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

platform::Task<> SlideAndRecycle(platform::ObjectRef<platform::GameObject> view, glm::vec3 position, float duration) {
  if (!view) co_return;
  platform::Tween slide = platform::TweenMove(view->GetTransform(), position, duration);
  slide.SetEase(platform::Ease::Linear);
  co_await slide.AwaitEnd();
  // The object may be destroyed during the slide, so the reference is looked up again after the
  // wait.
  if (platform::GameObject* alive = view.Get()) RecycleIfActive(*alive);
}

void RecycleIfActive(platform::GameObject& view) {
  if (view.ActiveInHierarchy()) corbelin::ObjectPoolExtensions::Recycle(platform::ObjectRef<platform::GameObject>(&view));
}

}  // namespace pellucor

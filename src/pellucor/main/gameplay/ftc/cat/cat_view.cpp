/*
 * Passes animation requests to the scene's cat and keeps a global pointer to the one woken last.
 */
#include "pellucor/main/gameplay/ftc/cat/cat_view.h"

#include "platform/tasks/frame_awaiters.h"

namespace pellucor {

namespace {
CatView* catViewInstance = nullptr;
}  // namespace

CatView* CatView::Instance() { return catViewInstance; }

CatView::~CatView() {
  // Leaves the pointer alone if a newer cat has taken it over.
  if (catViewInstance == this) catViewInstance = nullptr;
}

void CatView::Awake() { catViewInstance = this; }

glm::vec3 CatView::BubbleChatPosition() const {
  if (const platform::Transform* anchor = bubbleChatPosition.Get()) return anchor->Position();
  return GetTransform().Position();
}

void CatView::SetTrigger(int id) {
  if (platform::Animator* cat = animator.Get()) cat->SetTrigger(id);
}

void CatView::PlayIdle() { SetTrigger(idleHash); }

void CatView::PlayEat() { SetTrigger(eatHash); }

platform::Task<> CatView::PlayDance(float time) {
  const platform::ObjectRef<CatView> self = this;
  SetTrigger(danceHash);
  co_await platform::Delay(time);
  // The cat may be gone after the delay, so it is looked up again before it returns to idle.
  if (CatView* cat = self.Get()) cat->PlayIdle();
}

}  // namespace pellucor

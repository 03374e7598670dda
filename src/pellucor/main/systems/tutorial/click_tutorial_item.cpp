/*
 * Ties a scene object's tap hint to the tutorial system, which may not exist yet when the object
 * wakes. Awake starts a search that runs once a frame and completes isInjected_ when it succeeds.
 * ShowTutorial and HideTutorial queue their work behind that completion and return at once. The
 * system is held weakly, so each step locks it again and does nothing if it has gone.
 */
#include "pellucor/main/systems/tutorial/click_tutorial_item.h"

#include <functional>
#include <stdexcept>

#include "corbelin/screenflow/mvp/view_references.h"
#include "corbelin/utilities/container/container_utils.h"
#include "platform/di/di_container.h"
#include "platform/tasks/frame_awaiters.h"

namespace pellucor {
namespace {

std::shared_ptr<TutorialSystem> FindTutorialSystem() {
  try {
    return corbelin::ContainerUtils::GetCurrentContainer().TryResolve<TutorialSystem>();
  } catch (const std::logic_error&) {
    return nullptr;  // no container alive yet
  }
}

// Looks for the system once a frame until it is found (or the item goes).
platform::Task<> FindSystemOnceAFrame(platform::ObjectRef<ClickTutorialItem> item, std::weak_ptr<TutorialSystem>* slot,
                        std::shared_ptr<platform::CompletionSource<bool>> injected) {
  while (item) {
    if (std::shared_ptr<TutorialSystem> system = FindTutorialSystem()) {
      *slot = system;
      // Completed after the slot is filled, since the waiting steps read the slot as soon as they
      // run.
      injected->TrySetResult(true);
      co_return;
    }
    co_await platform::NextFrame();
  }
}

// Runs `step` once the item has found the system, if it is still there.
platform::Task<> WhenInjected(platform::ObjectRef<ClickTutorialItem> item,
                              std::shared_ptr<platform::CompletionSource<bool>> injected,
                              std::function<void()> step) {
  co_await injected->GetTask();
  // The steps use the item without checking it again, so this test is what protects them from one
  // destroyed during the wait.
  if (item) step();
}

}  // namespace

// Leaves out tutorialSystem_ and isInjected_, so a copy starts with an empty pointer and a fresh
// completion source and makes its own search in Awake. Sharing the source would let the copy's
// steps run before its own slot is filled.
ClickTutorialItem::ClickTutorialItem(const ClickTutorialItem& other)
    : Cloneable(other),
      virtualHand(other.virtualHand),
      startTransform(other.startTransform),
      endTransform(other.endTransform),
      copiedFrom_(&other.GetGameObject()) {}

void ClickTutorialItem::Awake() {
  const platform::GameObject& self = GetGameObject();
  // copiedFrom_ is empty for an item that was not made by copying.
  virtualHand = corbelin::ReaimFromSource(virtualHand, copiedFrom_.Get(), self);
  startTransform = corbelin::ReaimFromSource(startTransform, copiedFrom_.Get(), self);
  endTransform = corbelin::ReaimFromSource(endTransform, copiedFrom_.Get(), self);
  FindSystemOnceAFrame(platform::ObjectRef<ClickTutorialItem>(this), &tutorialSystem_, isInjected_).Forget();
}

void ClickTutorialItem::ShowTutorial() {
  const platform::ObjectRef<ClickTutorialItem> self(this);
  WhenInjected(self, isInjected_, [self] {
    ClickTutorialItem* item = self.Get();
    std::shared_ptr<TutorialSystem> system = item->tutorialSystem_.lock();
    platform::Transform* start = item->startTransform.Get();
    platform::Transform* end = item->endTransform.Get();
    // The marks are read when the step runs, not when ShowTutorial was called, so a mark moved in
    // between counts at its new place. If one is missing, no hint is queued.
    if (!system || !start || !end) return;
    system->ShowClickTutorialFromWorld(item->virtualHand, start->Position(), end->Position(), TutorialDuration,
                                       platform::Ease::Linear);
  }).Forget();
}

void ClickTutorialItem::HideTutorial() {
  const platform::ObjectRef<ClickTutorialItem> self(this);
  WhenInjected(self, isInjected_, [self] {
    // The virtual hand serves as the hint's identity: the system hides the current hint only if it
    // was queued with this same transform.
    if (std::shared_ptr<TutorialSystem> system = self->tutorialSystem_.lock()) system->HideTutorial(self->virtualHand);
  }).Forget();
}

}  // namespace pellucor

/*
 * Shows hand hints one at a time from a queue whose front is the current hint. The Show methods
 * differ only in the kind they pass to Queue, which wraps the hint's animation in a callback; the
 * callback runs when the hint reaches the front. Animate waits for the single pooled hand, then
 * tweens the hint's invisible virtual hand and lets the drawn hand follow it on screen. Hiding the
 * current hint stops that tween, pops the hint and starts the next.
 */
#include "pellucor/main/systems/tutorial/tutorial_system.h"

#include <string>
#include <utility>

#include "pellucor/extensions/extension_methods.h"
#include "platform/tasks/frame_awaiters.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {
namespace {

platform::Task<> SpawnHand(std::shared_ptr<corbelin::ObjectPoolManager> pools,
                           std::shared_ptr<platform::ObjectRef<platform::GameObject>> slot) {
  *slot = co_await pools->Spawn(std::string(TutorialSystem::HandTutorialId));
}

}  // namespace

TutorialSystem::TutorialSystem(std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                               std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager)
    : rootUIOverlayEffect_(std::move(rootUIOverlayEffect)), objectPoolManager_(std::move(objectPoolManager)) {
  // Points at the slot's hand but shares ownership of the whole slot, so the spawn can still store
  // its result if this system ends first.
  auto hand = std::shared_ptr<platform::ObjectRef<platform::GameObject>>(handUIView_, &handUIView_->hand);
  SpawnHand(objectPoolManager_, std::move(hand)).Forget();
}

// Null until the spawn has finished.
platform::GameObject* TutorialSystem::HandUIView() const { return handUIView_->hand.Get(); }

void TutorialSystem::ShowClickTutorialFromWorld(platform::ObjectRef<platform::Transform> virtualHand,
                                                glm::vec3 startPosition, glm::vec3 endPosition, float duration,
                                                platform::Ease ease) {
  Queue(HintKind::TapFromWorld, virtualHand, startPosition, endPosition, duration, ease);
}

void TutorialSystem::ShowDragTutorialFromWorld(platform::ObjectRef<platform::Transform> virtualHand,
                                               glm::vec3 startPos, glm::vec3 endPos, float duration,
                                               platform::Ease ease) {
  Queue(HintKind::DragFromWorld, virtualHand, startPos, endPos, duration, ease);
}

void TutorialSystem::ShowDragTutorialFromUI(platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 startPos,
                                            glm::vec3 endPos, float duration, platform::Ease ease) {
  Queue(HintKind::DragFromUI, virtualHand, startPos, endPos, duration, ease);
}

void TutorialSystem::Queue(HintKind kind, platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 start,
                           glm::vec3 end, float duration, platform::Ease ease) {
  // Built without a callback at first, because the callback needs a weak pointer to this very
  // hint. A strong one would make the hint own itself through its callback and never be freed.
  auto hint = std::make_shared<TutorialData>(virtualHand, nullptr);
  // Needs the system to be owned by a shared_ptr; otherwise the weak pointer is empty and Animate
  // returns at once.
  const std::weak_ptr<TutorialSystem> system = weak_from_this();
  const std::weak_ptr<TutorialData> weakHint = hint;
  hint->tutorialCallback = [system, weakHint, kind, start, end, duration, ease] {
    Animate(system, weakHint, kind, start, end, duration, ease).Forget();
  };
  AddTutorialData(std::move(hint));
}

platform::Task<> TutorialSystem::Animate(std::weak_ptr<TutorialSystem> system, std::weak_ptr<TutorialData> hint,
                                         HintKind kind, glm::vec3 start, glm::vec3 end, float duration,
                                         platform::Ease ease) {
  platform::Task<platform::ObjectRef<platform::GameObject>> handView;
  // The strong reference lasts only for this block, so waiting for the hand does not keep the
  // system alive.
  if (std::shared_ptr<TutorialSystem> waiting = system.lock()) {
    handView = waiting->GetHandTutorialView();
  } else {
    co_return;
  }
  platform::ObjectRef<platform::GameObject> hand = co_await handView;
  std::shared_ptr<TutorialSystem> self = system.lock();
  if (!self) co_return;
  // A hint hidden while the hand was on its way does not start.
  std::shared_ptr<TutorialData> current = self->GetCurrentTutorialData();
  // The queue owns the hints, so one popped during the wait either locks to null or no longer
  // matches the front.
  if (!current || current != hint.lock() || !hand) co_return;
  platform::Transform* virtualHand = current->virtualHand.Get();
  if (!virtualHand) co_return;
  hand->SetActive(true);
  // A drag on the UI already has overlay positions and uses them as they are; the two world kinds
  // are converted to screen positions, here and at each update.
  const bool onOverlay = kind == HintKind::DragFromUI;
  hand->GetTransform().SetPosition(onOverlay ? start : ExtensionMethods::ToScreenPosition(start));
  if (kind == HintKind::TapFromWorld) virtualHand->SetPosition(start);
  const platform::ObjectRef<platform::Transform> follow(virtualHand);
  // The tween belongs to the virtual hand, which is how HideCurrentTutorial finds and kills it. A
  // tap swings back and forth between the two points, while a drag starts over after each stroke.
  platform::TweenMove(*virtualHand, end, duration)
      .SetEase(ease)
      .SetLoops(-1, kind == HintKind::TapFromWorld ? platform::LoopType::Yoyo : platform::LoopType::Restart)
      .OnUpdate([hand, follow, onOverlay] {
        platform::GameObject* drawn = hand.Get();
        platform::Transform* target = follow.Get();
        // Either object can be destroyed while the tween is still playing.
        if (!drawn || !target) return;
        drawn->GetTransform().SetPosition(onOverlay ? target->Position()
                                                    : ExtensionMethods::ToScreenPosition(target->Position()));
      });
}

void TutorialSystem::HideTutorial(const platform::ObjectRef<platform::Transform>& virtualHand) {
  std::shared_ptr<TutorialData> current = GetCurrentTutorialData();
  // Only the front hint can be hidden: with A and B queued, hiding A starts B, while hiding B
  // changes nothing and it still gets its turn.
  if (!current || current->virtualHand != virtualHand) return;
  // Has to come before the pop, as it finds the tween to stop through the front hint.
  HideCurrentTutorial();
  tutorialQueue_.pop_front();
  ShowNextTutorial();
}

void TutorialSystem::HideAllTutorial() {
  HideCurrentTutorial();
  // Dropping the hints also stops one still waiting for the hand, since Animate then finds no
  // current hint.
  tutorialQueue_.clear();
}

platform::Task<platform::ObjectRef<platform::GameObject>> TutorialSystem::GetHandTutorialView() {
  // The slot and the overlay are copied to locals so that nothing after the wait reads a member;
  // the system may have ended by then.
  const std::shared_ptr<HandSlot> slot = handUIView_;
  const std::shared_ptr<RootUIOverlayEffect> overlay = rootUIOverlayEffect_;
  auto spawned = [slot] { return static_cast<bool>(slot->hand); };
  co_await platform::WaitUntil(spawned);
  platform::GameObject* hand = slot->hand.Get();
  // Done on each request, so the hand is put under the overlay again for every hint.
  if (hand && overlay) hand->GetTransform().SetParent(overlay->ShowVfx(), false);
  co_return slot->hand;
}

void TutorialSystem::AddTutorialData(std::shared_ptr<TutorialData> data) {
  tutorialQueue_.push_back(std::move(data));
  // A size of 1 means the queue was empty and the new hint starts now. A second hint makes it 2
  // and waits until ShowNextTutorial reaches it.
  if (tutorialQueue_.size() == 1 && tutorialQueue_.front()->tutorialCallback) tutorialQueue_.front()->tutorialCallback();
}

std::shared_ptr<TutorialData> TutorialSystem::GetCurrentTutorialData() const {
  return tutorialQueue_.empty() ? nullptr : tutorialQueue_.front();
}

void TutorialSystem::HideCurrentTutorial() {
  std::shared_ptr<TutorialData> current = GetCurrentTutorialData();
  if (!current) return;
  // The hand may not have been spawned yet; a hint hidden that early is stopped by the check in
  // Animate instead.
  if (platform::GameObject* hand = handUIView_->hand.Get()) hand->SetActive(false);
  if (platform::Transform* virtualHand = current->virtualHand.Get()) platform::KillTweens(*virtualHand);
}

void TutorialSystem::ShowNextTutorial() {
  std::shared_ptr<TutorialData> current = GetCurrentTutorialData();
  // With the queue empty there is nothing to start, and the hand stays hidden.
  if (current && current->tutorialCallback) current->tutorialCallback();
}

}  // namespace pellucor

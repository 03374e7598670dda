#pragma once
// The hand hints drawn on the overlay: tap a scene object, or drag from one
// place to another. Hints are queued and shown one at a time in the order
// they were asked for; when the owner of the shown hint hides it, the next
// one starts. Each hint moves its owner's invisible virtual hand with an
// endless tween (a tap back and forth, a drag restarting at its start) and
// the drawn hand follows it on every tween update.
//
// One drawn hand serves every hint: a pooled copy of "hand_tutorial",
// spawned when the system is made; a hint asked for before it arrives
// starts once it is there, and a hint hidden meanwhile never starts. Main
// scene; frame loop only.

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "corbelin/object_pool/object_pool_manager.h"
#include "pellucor/main/ui/overlay/root_ui_overlay_effect.h"
#include "platform/di/inject.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"
#include "platform/tweens/ease.h"

namespace pellucor {

// One queued hint: the virtual hand that identifies it and the start of its
// animation.
struct TutorialData {
  TutorialData(platform::ObjectRef<platform::Transform> hand, std::function<void()> callback)
      : virtualHand(hand), tutorialCallback(std::move(callback)) {}

  platform::ObjectRef<platform::Transform> virtualHand;
  std::function<void()> tutorialCallback;
};

class TutorialSystem : public std::enable_shared_from_this<TutorialSystem> {
 public:
  using Inject = platform::Inject<RootUIOverlayEffect, corbelin::ObjectPoolManager>;

  static constexpr std::string_view HandTutorialId = "hand_tutorial";

  TutorialSystem(std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect,
                 std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager);

  // A tap hint between two world positions: the virtual hand is put at the
  // start and swings to the end and back.
  void ShowClickTutorialFromWorld(platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 startPosition,
                                  glm::vec3 endPosition, float duration, platform::Ease ease);
  // A drag hint between two world positions; the virtual hand starts where
  // its owner placed it.
  void ShowDragTutorialFromWorld(platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 startPos,
                                 glm::vec3 endPos, float duration, platform::Ease ease);
  // A drag hint between two positions of the overlay canvas.
  void ShowDragTutorialFromUI(platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 startPos,
                              glm::vec3 endPos, float duration, platform::Ease ease);
  // Hides the shown hint when it is `virtualHand`'s, then starts the next.
  // A hint waiting in the queue stays there.
  void HideTutorial(const platform::ObjectRef<platform::Transform>& virtualHand);
  // Hides the shown hint and drops the queue.
  void HideAllTutorial();
  // The drawn hand once it exists, under the overlay's ShowVfx.
  platform::Task<platform::ObjectRef<platform::GameObject>> GetHandTutorialView();

  // The queue's steps.
  void AddTutorialData(std::shared_ptr<TutorialData> data);
  std::shared_ptr<TutorialData> GetCurrentTutorialData() const;
  void HideCurrentTutorial();
  void ShowNextTutorial();

  int QueuedCount() const { return static_cast<int>(tutorialQueue_.size()); }
  platform::GameObject* HandUIView() const;

 private:
  struct HandSlot {
    platform::ObjectRef<platform::GameObject> hand;
  };
  enum class HintKind { TapFromWorld, DragFromWorld, DragFromUI };

  void Queue(HintKind kind, platform::ObjectRef<platform::Transform> virtualHand, glm::vec3 start, glm::vec3 end,
             float duration, platform::Ease ease);
  static platform::Task<> Animate(std::weak_ptr<TutorialSystem> system, std::weak_ptr<TutorialData> hint,
                                  HintKind kind, glm::vec3 start, glm::vec3 end, float duration, platform::Ease ease);

  std::shared_ptr<RootUIOverlayEffect> rootUIOverlayEffect_;
  std::shared_ptr<corbelin::ObjectPoolManager> objectPoolManager_;
  std::deque<std::shared_ptr<TutorialData>> tutorialQueue_;
  std::shared_ptr<HandSlot> handUIView_ = std::make_shared<HandSlot>();
};

}  // namespace pellucor

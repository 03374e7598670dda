#pragma once
// The animator of the scene's cat, shared by feeding, cooking and the
// speech bubbles: idle, eat and dance are animator triggers; the bubble
// anchor is where a speech bubble shows. The last one woken is Instance().

#include <string_view>

#include <glm/vec3.hpp>

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class CatView : public platform::Cloneable<CatView> {
 public:
  static constexpr std::string_view IdleTrigger = "Idle";
  static constexpr std::string_view EatTrigger = "Eat";
  static constexpr std::string_view DanceTrigger = "Dance";

  CatView() = default;
  CatView(const CatView& other)
      : Cloneable(other), bubbleChatPosition(other.bubbleChatPosition), animator(other.animator) {}
  ~CatView() override;

  // The last cat woken, or null.
  static CatView* Instance();

  // [SECTION] Scene settings
  platform::ObjectRef<platform::Transform> bubbleChatPosition;
  platform::ObjectRef<platform::Animator> animator;

  const int idleHash = platform::Animator::StringToHash(IdleTrigger);
  const int eatHash = platform::Animator::StringToHash(EatTrigger);
  const int danceHash = platform::Animator::StringToHash(DanceTrigger);

  // The anchor's world position (the cat's own when it has none).
  glm::vec3 BubbleChatPosition() const;

  void PlayIdle();
  void PlayEat();
  // Dances for `time` seconds of game time, then idles.
  platform::Task<> PlayDance(float time);

 protected:
  void Awake() override;

 private:
  void SetTrigger(int id);
};

}  // namespace pellucor

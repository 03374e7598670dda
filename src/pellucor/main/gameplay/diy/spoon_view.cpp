/*
 * Moves the spoon between its parking and stirring points and turns it round the bowl.
 * SetActiveSpoon changes the root's visibility only after the move, so the spoon can be seen
 * leaving; OnDisable then puts the angle back to 0 for the next mix.
 */
#include "pellucor/main/gameplay/diy/spoon_view.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/geometric.hpp>

#include "platform/loop/frame_loop.h"
#include "platform/tweens/ease.h"
#include "platform/tweens/tween_shortcuts.h"

namespace pellucor {

platform::Task<> SpoonView::SetActiveSpoon(bool isActive, bool immediate) {
  // The component may be destroyed while the move is awaited, so it is reached through a reference
  // afterwards.
  const platform::ObjectRef<SpoonView> self(this);
  platform::Transform* target = isActive ? position.Get() : startPosition.Get();
  platform::Transform* spoon = spoonObj.Get();
  if (spoon && target) {
    if (immediate) {
      spoon->SetPosition(target->Position());
    } else {
      platform::Tween move = platform::TweenMove(*spoon, target->Position(), MoveDuration);
      move.SetEase(platform::Ease::Linear);
      co_await move.AwaitEnd();
    }
  }
  if (SpoonView* alive = self.Get()) alive->GetGameObject().SetActive(isActive);
}

void SpoonView::OnRotateSpoon() {
  const platform::FrameLoop* loop = platform::FrameLoop::Current();
  const float dt = loop ? static_cast<float>(loop->Time().deltaTime) : 0.0F;
  // At speed 1, a 0.02 s frame adds 0.02 turns, or 7.2 degrees.
  range_ += std::fmod(dt * speed, 1.0F);
  const float theta = glm::two_pi<float>() * range_;
  platform::Transform* spoon = spoonObj.Get();
  if (!spoon) return;
  // With radius 0.5, the spoon starts at x -0.5, z 0 and after a quarter turn is at x 0, z 0.5.
  // The height is yPos times the radius.
  spoon->SetLocalPosition({-radius * std::cos(theta), yPos * radius, radius * std::sin(theta)});
  if (const platform::Transform* facing = center.Get()) {
    const glm::vec3 direction = facing->Position() - spoon->Position();
    // Too close to the center, or almost straight above or below it, no look-at rotation is
    // defined, so the last one stays.
    if (glm::length(direction) > 1e-5F && std::abs(glm::normalize(direction).y) < 0.999F) {
      spoon->SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0F, 1.0F, 0.0F)));
    }
  }
}

}  // namespace pellucor

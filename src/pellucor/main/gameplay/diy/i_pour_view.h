#pragma once
// A pour object of the DIY mode, brought over the bowl for one pour step:
// solid pieces (IngredientPourView) or a liquid (LiquidPourView). It lives
// on a pooled copy of the ingredient's pour object.

#include <functional>

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"
#include "platform/tasks/task.h"

namespace pellucor {

class LiquidController;

class IPourView {
 public:
  virtual ~IPourView() = default;

  // The view's transform.
  virtual platform::Transform& ViewTransform() = 0;
  // Called by the view each time it pours.
  virtual const std::function<void()>& OnPour() const = 0;
  virtual void SetOnPour(std::function<void()> onPour) = 0;
  // The pour progress changed to `value`.
  virtual void PourUpdate(float value) = 0;
  // The finger was lifted.
  virtual void PourQuitUpdate() = 0;
  // One pour tick; `obj` is the piece it spawned, or null.
  virtual void Pour(platform::GameObject*& obj) = 0;
  // Slides to `position` over `duration` seconds, then returns to its pool.
  virtual platform::Task<> DisableView(glm::vec3 position, float duration) = 0;
  // Removes the view and everything it produced.
  virtual void ClearAll() = 0;
  virtual void BindLiquidController(LiquidController* liquidController) = 0;
};

// What both views do to leave: slide `view` to `position` linearly over
// `duration` seconds, then return it to its pool.
platform::Task<> SlideAndRecycle(platform::ObjectRef<platform::GameObject> view, glm::vec3 position, float duration);
// Returns `view` to its pool when it is active.
void RecycleIfActive(platform::GameObject& view);

}  // namespace pellucor

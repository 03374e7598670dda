#pragma once
// A part of a game view that appears a while after the view has opened:
// Show hides it and makes it ignore touches, waits `delay` seconds of real
// time, then fades it in over `duration` seconds of game time and lets it
// take touches again. Hide fades it out from full alpha over `duration` and
// then lets touches pass; it does not end a wait begun by Show. Destroying
// the element ends a pending wait.

#include "platform/scene/game_object.h"
#include "platform/tasks/cancellation.h"
#include "platform/tweens/tween.h"
#include "platform/ui/canvas_group.h"

namespace pellucor {

class UIDelayAppear : public platform::Cloneable<UIDelayAppear, platform::Behaviour> {
 public:
  UIDelayAppear() = default;
  UIDelayAppear(const UIDelayAppear& other);

  // Set in the editor; the group on the same object when left empty.
  platform::ObjectRef<platform::CanvasGroup> canvasGroup;
  float delay = 3.0F;
  float duration = 1.0F;

  void Show();
  void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FadeIn();

  platform::ObjectRef<platform::GameObject> copiedFrom_;
  platform::CancellationTokenSource destroyed_;
  platform::Tween fade_;
};

}  // namespace pellucor

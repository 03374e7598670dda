#pragma once
// The app-wide overlay canvas above every screen, made once at start-up and
// kept across scene loads. Its three parents: ShowDialog (dialogs and speech
// bubbles), ShowVfx (overlay effects, the tutorial hand, the fly reward) and
// TransitionRect (the transition views). When the overlay wakes, ShowDialog
// and ShowVfx left unset become its own rect; TransitionRect has no
// fallback.

#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace pellucor {

class RootUIOverlayEffect : public platform::Cloneable<RootUIOverlayEffect> {
 public:
  RootUIOverlayEffect() = default;
  RootUIOverlayEffect(const RootUIOverlayEffect&) = default;

  platform::RectTransform* ShowDialog() const { return showDialog.Get(); }
  platform::RectTransform* ShowVfx() const { return showVfx.Get(); }
  platform::RectTransform* TransitionRect() const { return transitionRect.Get(); }

  // Set on the overlay's template; re-aimed at the copy when it wakes.
  platform::ObjectRef<platform::RectTransform> showDialog;
  platform::ObjectRef<platform::RectTransform> showVfx;
  platform::ObjectRef<platform::RectTransform> transitionRect;

 protected:
  void Awake() override;
};

}  // namespace pellucor

#pragma once
// Marks a scene's UI canvas and names its three roots: where open screens and
// non-overlay popups are shown, where closed screens are parked, and where
// overlay popups go. A root left unset becomes the canvas's own transform
// when the component wakes, so unset roots share one parent.

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace corbelin {

class RootUICanvas : public platform::Cloneable<RootUICanvas> {
 public:
  platform::ObjectRef<platform::Transform> rootUIShowTransform;
  platform::ObjectRef<platform::Transform> rootUIClosedTransform;
  platform::ObjectRef<platform::Transform> rootUIOverlayTransform;
  // The component that renders this canvas (its camera).
  platform::ObjectRef<platform::Component> uiCamera;

  // Null when unset (before waking) or destroyed.
  platform::Transform* RootUIShowTransform() const { return rootUIShowTransform.Get(); }
  platform::Transform* RootUIClosedTransform() const { return rootUIClosedTransform.Get(); }
  platform::Transform* RootUIOverlayTransform() const { return rootUIOverlayTransform.Get(); }
  platform::Component* UICamera() const { return uiCamera.Get(); }

 protected:
  void Awake() override;
};

}  // namespace corbelin

#pragma once
// A push button: a click reaches the OnClick listeners when the button is
// active, enabled and interactable. Subclasses derive through
// Cloneable<Derived, Button> and may override OnPointerClick (calling the base
// to keep the listeners). The button takes hits through a graphic on its
// object or below it (an Image, usually).

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button&) = default;

  UIEvent& OnClick() { return onClick_; }

  // Runs the click as the event system would; ignored when not active,
  // enabled and interactable.
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  UIEvent onClick_;
};

}  // namespace platform

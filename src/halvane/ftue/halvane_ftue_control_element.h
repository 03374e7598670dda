#pragma once
// Lifts a highlighted button above the tutorial overlay: a canvas of its own
// that overrides sorting (order 1, layer "UI") and a raycaster, so that the
// button draws and takes touches above the overlay's full-screen button.
//
// The engine layer cannot remove a single component from an object, so
// "removing" the element (Remove) switches it off: its canvas stops
// overriding the sorting and draws with its parent again, and the raycaster
// is switched off. Adding the element to that button again reuses it
// (AddTo).

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

namespace halvane {

class HalvaneFTUEControlElement : public platform::Cloneable<HalvaneFTUEControlElement> {
 public:
  static constexpr const char* CanvasSortingLayerName = "UI";
  static constexpr int kSortingOrder = 1;

  HalvaneFTUEControlElement() = default;
  // A copy lifts nothing until it wakes on its own object.
  HalvaneFTUEControlElement(const HalvaneFTUEControlElement& other) : Cloneable(other) {}

  // The element on `button`, added (or switched on again) there. Throws
  // std::runtime_error when the project has no sorting layer "UI".
  static HalvaneFTUEControlElement& AddTo(platform::GameObject& button);
  // Ends the lift (see above); nothing when already ended.
  static void Remove(platform::GameObject& button);

  platform::Canvas* AddedCanvas() const { return canvas_.Get(); }
  platform::GraphicRaycaster* AddedRaycaster() const { return raycaster_.Get(); }
  // Whether the button is lifted now.
  bool IsLifting() const { return Enabled() && canvas_ && canvas_->OverrideSorting(); }

 private:
  void Lift();
  void Drop();

  platform::ObjectRef<platform::Canvas> canvas_;
  platform::ObjectRef<platform::GraphicRaycaster> raycaster_;
};

}  // namespace halvane

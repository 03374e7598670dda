/*
 * Puts a button on a canvas and raycaster of its own and takes it off again. AddTo checks the
 * project's layers before it touches the button, then finds or adds the element and lifts it;
 * Remove drops it and disables it. The canvas and raycaster stay on the object between lifts, and
 * the element keeps references to them for the next one.
 */
#include "halvane/ftue/halvane_ftue_control_element.h"

#include <stdexcept>
#include <string>

#include "platform/rendering/sorting_layer.h"

namespace halvane {

namespace {
// The name counts as present only if the id found for it leads back to the same name.
bool ProjectHasSortingLayer(const std::string& name) {
  return platform::SortingLayer::IDToName(platform::SortingLayer::NameToID(name)) == name;
}
}  // namespace

HalvaneFTUEControlElement& HalvaneFTUEControlElement::AddTo(platform::GameObject& button) {
  if (!ProjectHasSortingLayer(CanvasSortingLayerName)) {
    throw std::runtime_error(
        "You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags and Layers");
  }
  auto* element = button.GetComponent<HalvaneFTUEControlElement>();
  if (!element) element = &button.AddComponent<HalvaneFTUEControlElement>();
  element->SetEnabled(true);
  element->Lift();
  return *element;
}

void HalvaneFTUEControlElement::Remove(platform::GameObject& button) {
  auto* element = button.GetComponent<HalvaneFTUEControlElement>();
  if (!element || !element->Enabled()) return;
  element->Drop();
  element->SetEnabled(false);
}

void HalvaneFTUEControlElement::Lift() {
  platform::GameObject& self = GetGameObject();
  if (!canvas_) {
    platform::Canvas* existing = self.GetComponent<platform::Canvas>();
    canvas_ = existing ? existing : &self.AddComponent<platform::Canvas>();
  }
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingOrder(kSortingOrder);
  canvas_->SetSortingLayerName(CanvasSortingLayerName);
  if (!raycaster_) raycaster_ = &self.AddComponent<platform::GraphicRaycaster>();
  raycaster_->SetEnabled(true);
}

void HalvaneFTUEControlElement::Drop() {
  // Each reference is tested on its own, as one component may be gone by now while the other
  // remains.
  if (platform::Canvas* canvas = canvas_.Get()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
    canvas->SetSortingLayerName("Default");
  }
  if (platform::GraphicRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(false);
}

}  // namespace halvane

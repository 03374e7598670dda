/*
 * Turns the live canvas hierarchy into a flat list of drawable elements sorted back to front.
 * CollectUiElements starts one shared Walk at each active root canvas, and Walk::Visit recurses
 * through the children, carrying the matrix, alpha, sort order and dimming downwards by value, so
 * siblings can't affect each other. The output list and the draw counter are the only state shared
 * across the recursion. The elements hold raw pointers to graphics and objects, so a list is good
 * only while those live.
 */
#include "frontend/view/ui_walk.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace frontend {
namespace {

// What a component type is to the walk, found once per dynamic type.
struct Kinds {
  bool image = false;
  bool rawImage = false;
  bool text = false;
  bool group = false;
  bool canvas = false;
  bool selectable = false;
  bool slider = false;
};

// Runs the dynamic casts once per dynamic type and then answers from the cache, since Visit asks
// twice for each component of a visible object. The initialisers must stay in the field order of
// Kinds. The returned reference survives later insertions, because an unordered_map doesn't move
// its elements when it grows.
const Kinds& KindsOf(const platform::Component& component) {
  static std::unordered_map<const std::type_info*, Kinds> cache;
  const std::type_info* type = &typeid(component);
  auto it = cache.find(type);
  if (it == cache.end()) {
    const Kinds kinds{dynamic_cast<const platform::Image*>(&component) != nullptr,
                      dynamic_cast<const platform::RawImage*>(&component) != nullptr,
                      dynamic_cast<const platform::Text*>(&component) != nullptr,
                      dynamic_cast<const platform::CanvasGroup*>(&component) != nullptr,
                      dynamic_cast<const platform::Canvas*>(&component) != nullptr,
                      dynamic_cast<const platform::Selectable*>(&component) != nullptr,
                      dynamic_cast<const platform::Slider*>(&component) != nullptr};
    it = cache.emplace(type, kinds).first;
  }
  return it->second;
}

// What a parent passes down to its children besides its placement.
struct WalkInherited {
  bool dimmed = false;
  float sliderValue = -1.0F;  // the parent's slider value, when it is a slider
};

struct Walk {
  std::vector<UiElement>* out;
  int draw = 0;

  void Visit(const platform::GameObject& object, const glm::mat4& parentToWorld, int sortingOrder, float alpha,
             int depth, WalkInherited from = WalkInherited()) {
    if (!object.ActiveSelf()) return;
    // Dimming carries on to all descendants, but the slider value is reset to -1, so only direct
    // children of a slider receive it.
    WalkInherited passed{from.dimmed, -1.0F};
    const platform::Transform& t = object.GetTransform();
    const glm::mat4 toWorld = parentToWorld * glm::translate(glm::mat4(1.0F), t.LocalPosition()) *
                              glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0F), t.LocalScale());
    const std::vector<platform::Component*> components = object.AllComponents();
    // A first pass over all components settles alpha, sort order and dimming before any element is
    // made, because a group or selectable may come after the graphic it affects in the component
    // list.
    for (platform::Component* component : components) {
      const Kinds& kinds = KindsOf(*component);
      if (kinds.canvas) {
        // At depth 0 the order was already passed in by CollectUiElements, so only nested canvases
        // override it here.
        if (auto* canvas = static_cast<platform::Canvas*>(component); canvas->OverrideSorting() && depth > 0) {
          sortingOrder = canvas->SortingOrder();
        }
      } else if (kinds.group) {
        auto* group = static_cast<platform::CanvasGroup*>(component);
        // With an inherited alpha of 0.5 and a group alpha of 0.4, the result is 0.2, or 0.4 if
        // the group ignores its parents.
        if (group->Enabled()) alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
      }
      // Tested apart from the slider check below, so one component can count as both.
      if (kinds.selectable) {
        const auto* selectable = static_cast<const platform::Selectable*>(component);
        if (selectable->Enabled() && !selectable->Interactable()) passed.dimmed = true;
      }
      if (kinds.slider && static_cast<const platform::Slider*>(component)->Enabled()) {
        passed.sliderValue = static_cast<const platform::Slider*>(component)->NormalizedValue();
      }
    }
    const bool sliderFill = from.sliderValue >= 0.0F && object.Name() == "Fill";
    // Taken even when nothing is drawn. Graphics on the same object share this number, and the
    // stable sort later keeps them in component order.
    const int order = draw++;
    if (alpha > 0.0F) {
      const auto* rect = dynamic_cast<const platform::RectTransform*>(&t);
      for (platform::Component* component : components) {
        const Kinds& kinds = KindsOf(*component);
        if (!rect || !(kinds.image || kinds.rawImage || kinds.text)) continue;
        auto* graphic = static_cast<platform::Graphic*>(component);
        if (!graphic->IsActiveAndEnabled()) continue;
        UiElement element;
        element.kind = kinds.text ? UiElementKind::Text : kinds.rawImage ? UiElementKind::RawImage : UiElementKind::Image;
        element.graphic = graphic;
        element.object = &object;
        element.color = graphic->GetColor();
        element.color.a *= alpha;
        // A fully transparent colour hides this graphic only; the children are still visited.
        if (element.color.a <= 0.0F) continue;
        const platform::Rect local = rect->GetRect();
        // The order is the one UiElement documents. A local rect at (-50, -10) sized 100 by 20,
        // moved by (200, 100), gives (150, 90), (150, 110), (250, 110), (250, 90).
        const glm::vec2 corners[4] = {{local.x, local.y},
                                      {local.x, local.y + local.height},
                                      {local.x + local.width, local.y + local.height},
                                      {local.x + local.width, local.y}};
        for (int i = 0; i < 4; ++i) {
          const glm::vec4 world = toWorld * glm::vec4(corners[i], 0.0F, 1.0F);
          element.corners[static_cast<std::size_t>(i)] = {world.x, world.y};
        }
        element.sortingOrder = sortingOrder;
        element.drawOrder = order;
        element.depth = depth;
        element.dimmed = passed.dimmed;
        if (sliderFill && kinds.image) {
          element.sliderFill = true;
          element.sliderValue = from.sliderValue;
        }
        out->push_back(element);
      }
    }
    // Stays outside the alpha test, since a child group that ignores its parents can be visible
    // below an invisible object.
    for (platform::Transform* child : t.Children()) {
      Visit(child->GetGameObject(), toWorld, sortingOrder, alpha, depth + 1, passed);
    }
  }
};

}  // namespace

// The static casts in these three accessors rely on kind matching the graphic's real type, which
// Visit ensures when it fills both.
const platform::Image* UiElement::AsImage() const {
  return kind == UiElementKind::Image ? static_cast<const platform::Image*>(graphic) : nullptr;
}

const platform::RawImage* UiElement::AsRawImage() const {
  return kind == UiElementKind::RawImage ? static_cast<const platform::RawImage*>(graphic) : nullptr;
}

const platform::Text* UiElement::AsText() const {
  return kind == UiElementKind::Text ? static_cast<const platform::Text*>(graphic) : nullptr;
}

// Checks the left and bottom edges only: the corners come from one affine transform, so the
// opposite edges run parallel to them.
bool UiElement::IsAxisAligned() const {
  constexpr float kTolerance = 0.01F;
  return std::abs(corners[0].x - corners[1].x) < kTolerance && std::abs(corners[0].y - corners[3].y) < kTolerance;
}

std::vector<UiElement> CollectUiElements() {
  std::vector<UiElement> elements;
  Walk walk{&elements};
  const std::vector<platform::Canvas*> canvases = platform::Canvas::AwakeCanvases();
  for (platform::Canvas* canvas : canvases) {
    // Nested canvases are skipped here because Visit reaches them through their root; starting
    // from them too would list their elements twice.
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    const platform::GameObject& root = canvas->GetGameObject();
    const platform::Transform* parent = root.GetTransform().Parent();
    // A root canvas may sit below plain objects, so their alpha and placement seed the walk. The
    // canvas's own group and transform are applied in Visit.
    const float alpha = parent ? platform::CanvasGroup::EffectiveAlpha(parent->GetGameObject()) : 1.0F;
    const glm::mat4 parentToWorld = parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0F);
    walk.Visit(root, parentToWorld, canvas->SortingOrder(), alpha, 0);
  }
  // The draw counter runs on across canvases, so at equal sorting order a later canvas lands in
  // front. An element with order 1 and draw 2 comes after one with order 0 and draw 50.
  std::stable_sort(elements.begin(), elements.end(), [](const UiElement& a, const UiElement& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.drawOrder < b.drawOrder;
  });
  return elements;
}

}  // namespace frontend

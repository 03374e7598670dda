#include "platform/ui/event_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <unordered_map>
#include <exception>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

std::vector<EventSystem*>& Alive() {
  static std::vector<EventSystem*> alive;
  return alive;
}

// What a component type is to the raycast, found once per dynamic type:
// casts are costly and the walk looks at every component of every object.
struct UiKinds {
  bool graphic = false;
  bool group = false;
  bool canvas = false;
  bool rect = false;
};

const UiKinds& KindsOf(const Component& component) {
  // A canvas holds few kinds of components: the last ones seen are checked
  // before the map.
  struct Recent {
    const std::type_info* type = nullptr;
    const UiKinds* kinds = nullptr;
  };
  static std::array<Recent, 8> recent{};
  static std::size_t nextRecent = 0;
  static std::unordered_map<const std::type_info*, UiKinds> cache;
  const std::type_info* type = &typeid(component);
  for (const Recent& entry : recent) {
    if (entry.type == type) return *entry.kinds;
  }
  auto it = cache.find(type);
  if (it == cache.end()) {
    UiKinds kinds{dynamic_cast<const Graphic*>(&component) != nullptr,
                  dynamic_cast<const CanvasGroup*>(&component) != nullptr,
                  dynamic_cast<const Canvas*>(&component) != nullptr,
                  dynamic_cast<const RectTransform*>(&component) != nullptr};
    it = cache.emplace(type, kinds).first;
  }
  recent[nextRecent] = {type, &it->second};
  nextRecent = (nextRecent + 1) % recent.size();
  return it->second;
}

// parentToWorld * translation * rotation * scale. Without rotation and scale
// the last two factors are identities and the product only moves the
// parent's matrix: its translation column is summed in the order the full
// product sums it, so the values are the same.
glm::mat4 ChildToWorld(const glm::mat4& parentToWorld, const Transform& t) {
  const glm::vec3& p = t.LocalPosition();
  const glm::quat& r = t.LocalRotation();
  const glm::vec3& s = t.LocalScale();
  if (r.w == 1.0F && r.x == 0.0F && r.y == 0.0F && r.z == 0.0F && s.x == 1.0F && s.y == 1.0F && s.z == 1.0F) {
    glm::mat4 moved = parentToWorld;
    moved[3] = parentToWorld[0] * p.x + parentToWorld[1] * p.y + parentToWorld[2] * p.z + parentToWorld[3];
    return moved;
  }
  return parentToWorld * glm::translate(glm::mat4(1.0F), p) * glm::mat4_cast(r) * glm::scale(glm::mat4(1.0F), s);
}

// True when `local` under `toWorld` certainly does not contain the world
// point: the matrix keeps the rectangle's plane axis-aligned (no rotation,
// nothing mixing the plane with depth) and the point lies clearly outside
// the rectangle's world box. Anything closer to an edge than rounding could
// matter is left to the exact test.
bool ClearlyOutside(const Rect& local, const glm::mat4& toWorld, const glm::vec2& point) {
  if (toWorld[0].y != 0.0F || toWorld[1].x != 0.0F || toWorld[0].z != 0.0F || toWorld[1].z != 0.0F ||
      toWorld[2].x != 0.0F || toWorld[2].y != 0.0F || toWorld[0].w != 0.0F || toWorld[1].w != 0.0F ||
      toWorld[2].w != 0.0F || toWorld[3].w != 1.0F) {
    return false;
  }
  const float x0 = toWorld[3].x + toWorld[0].x * local.x;
  const float x1 = toWorld[3].x + toWorld[0].x * (local.x + local.width);
  const float y0 = toWorld[3].y + toWorld[1].y * local.y;
  const float y1 = toWorld[3].y + toWorld[1].y * (local.y + local.height);
  const auto outside = [](float value, float a, float b) {
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    const float margin = 1e-4F * (std::abs(low) + std::abs(high) + std::abs(value)) + 1e-3F;
    return value < low - margin || value > high + margin;
  };
  // NaN anywhere compares false: left to the exact test.
  return outside(point.x, x0, x1) || outside(point.y, y0, y1);
}

// The own rectangle of `rect` in its local space, from its parent's
// rectangle: the arithmetic of RectTransform::GetRect, without its walk up the
// chain for the parents' rectangles.
Rect RectUnder(const RectTransform& rect, const Rect& parentRect) {
  const glm::vec2 size = (rect.AnchorMax() - rect.AnchorMin()) * parentRect.Size() + rect.SizeDelta();
  return {-rect.Pivot().x * size.x, -rect.Pivot().y * size.y, size.x, size.y};
}

bool KeepsPlaneAxisAligned(const glm::mat4& m) {
  return m[0].y == 0.0F && m[1].x == 0.0F && m[0].z == 0.0F && m[1].z == 0.0F && m[2].x == 0.0F &&
         m[2].y == 0.0F && m[0].w == 0.0F && m[1].w == 0.0F && m[2].w == 0.0F && m[3].w == 1.0F;
}

using HitBox = Transform::HitTestMemo::Box;

// Adds the world box of `local` under `toWorld` to `box`; a rectangle the
// box cannot hold tightly (rotated, mixed with depth, not finite) makes it
// unbounded.
void AddToBox(HitBox& box, const Rect& local, const glm::mat4& toWorld) {
  if (box.unbounded) return;
  if (!KeepsPlaneAxisAligned(toWorld)) {
    box.unbounded = true;
    return;
  }
  const float x0 = toWorld[3].x + toWorld[0].x * local.x;
  const float x1 = toWorld[3].x + toWorld[0].x * (local.x + local.width);
  const float y0 = toWorld[3].y + toWorld[1].y * local.y;
  const float y1 = toWorld[3].y + toWorld[1].y * (local.y + local.height);
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
    box.unbounded = true;
    return;
  }
  const glm::vec2 low(std::min(x0, x1), std::min(y0, y1));
  const glm::vec2 high(std::max(x0, x1), std::max(y0, y1));
  box.low = box.empty ? low : glm::min(box.low, low);
  box.high = box.empty ? high : glm::max(box.high, high);
  box.empty = false;
}

void AddToBox(HitBox& box, const HitBox& other) {
  if (box.unbounded) return;
  if (other.unbounded) {
    box.unbounded = true;
    return;
  }
  if (other.empty) return;
  box.low = box.empty ? other.low : glm::min(box.low, other.low);
  box.high = box.empty ? other.high : glm::max(box.high, other.high);
  box.empty = false;
}

// True when no rectangle in the box can contain the point, by a margin
// wider than the exact test's rounding (as in ClearlyOutside).
bool ClearlyOutsideBox(const HitBox& box, const glm::vec2& point) {
  if (box.unbounded) return false;
  if (box.empty) return true;
  const auto outside = [](float value, float low, float high) {
    const float margin = 1e-4F * (std::abs(low) + std::abs(high) + std::abs(value)) + 1e-3F;
    return value < low - margin || value > high + margin;
  };
  // NaN compares false: not outside.
  return outside(point.x, box.low.x, box.high.x) || outside(point.y, box.low.y, box.high.y);
}

struct RaycastWalk {
  glm::vec2 point;
  std::vector<RaycastResult>* out;
  int draw = 0;

  // `parentRect`: the parent's own rectangle (zero for a parent that is not
  // a rect transform), which lays out this object's rectangle.
  // `parentPlacementKept`: this object's parent placement is the one its
  // memo was worked out under (the parent's memo held).
  // While an object's memo holds, nothing below it changed: a child whose
  // box the point is clearly outside is passed over, counting its objects
  // in the draw order and nothing else. An object whose memo no longer
  // holds is visited whole and its memo worked out again.
  void Visit(GameObject& object, const glm::mat4& parentToWorld, const Rect& parentRect, int sortingOrder,
             bool blocks, bool parentPlacementKept) {
    if (!object.ActiveSelf()) return;
    const Transform& t = object.GetTransform();
    Transform::HitTestMemo& memo = t.HitTestCache();
    const bool kept = memo.version == t.SubtreeVersion() &&
                      (parentPlacementKept || (memo.parentRect == parentRect && memo.parentToWorld == parentToWorld));
    if (kept && ClearlyOutsideBox(memo.box, point)) {
      draw += memo.visited;
      return;
    }
    const glm::mat4 toWorld = ChildToWorld(parentToWorld, t);
    const std::size_t componentCount = object.ComponentCount();
    // The graphics among them, in component order; few objects hold more.
    std::array<Graphic*, 4> graphics{};
    std::size_t graphicCount = 0;
    bool moreGraphics = false;
    bool isRect = false;
    for (std::size_t i = 0; i < componentCount; ++i) {
      Component* component = &object.ComponentAt(i);
      const UiKinds& kinds = KindsOf(*component);
      isRect = isRect || (kinds.rect && component == &t);
      if (kinds.canvas) {
        if (auto* canvas = static_cast<Canvas*>(component); canvas->OverrideSorting()) {
          sortingOrder = canvas->SortingOrder();
        }
      }
      if (kinds.group) {
        auto* group = static_cast<CanvasGroup*>(component);
        if (group->Enabled()) {
          blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                               : blocks && group->BlocksRaycasts();
        }
      }
      if (kinds.graphic) {
        if (graphicCount < graphics.size()) {
          graphics[graphicCount++] = static_cast<Graphic*>(component);
        } else {
          moreGraphics = true;
        }
      }
    }
    const int order = draw++;
    const auto* rect = isRect ? static_cast<const RectTransform*>(&t) : nullptr;
    const Rect own = rect ? RectUnder(*rect, parentRect) : Rect{};
    if (rect && graphicCount > 0 && blocks) {
      bool inside = false;
      bool tested = false;
      const auto test = [&](Graphic* graphic) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) return;
        if (!tested) {
          inside = !ClearlyOutside(own, toWorld, point) && rect->ContainsWorldPoint(point, toWorld);
          tested = true;
        }
        if (!inside || !graphic->IsRaycastLocationValid(point)) return;
        out->push_back({graphic, &object, sortingOrder, order});
      };
      if (!moreGraphics) {
        for (std::size_t i = 0; i < graphicCount; ++i) test(graphics[i]);
      } else {
        for (std::size_t i = 0; i < componentCount; ++i) {
          Component* component = &object.ComponentAt(i);
          if (KindsOf(*component).graphic) test(static_cast<Graphic*>(component));
        }
      }
    }
    const std::vector<Transform*>& children = t.Children();
    if (kept) {
      for (std::size_t i = 0; i < children.size(); ++i) {
        const Transform::HitTestMemo::Child& child = memo.children[i];
        if (child.visited == 0) continue;  // inactive
        if (ClearlyOutsideBox(child.box, point)) {
          draw += child.visited;
          continue;
        }
        Visit(children[i]->GetGameObject(), toWorld, own, sortingOrder, blocks, true);
      }
      return;
    }
    // The box holds every rectangle, whatever graphics it has now: enabling
    // one, or a raycast target, does not move the subtree's version.
    Transform::HitTestMemo updated;
    if (rect) AddToBox(updated.box, own, toWorld);
    updated.children.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      GameObject& childObject = children[i]->GetGameObject();
      Visit(childObject, toWorld, own, sortingOrder, blocks, false);
      if (!childObject.ActiveSelf()) continue;
      const Transform::HitTestMemo& childMemo = children[i]->HitTestCache();
      updated.children[i] = {childMemo.box, childMemo.visited};
      AddToBox(updated.box, childMemo.box);
    }
    updated.version = t.SubtreeVersion();
    updated.parentToWorld = parentToWorld;
    updated.parentRect = parentRect;
    updated.visited = draw - order;
    memo = std::move(updated);
  }
};

// The first object from `start` upwards with an active component
// implementing I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
    for (I* handler : t->GetGameObject().GetComponents<I>()) {
      if (auto* component = dynamic_cast<Component*>(handler); component && component->IsActiveAndEnabled()) {
        return &t->GetGameObject();
      }
    }
  }
  return nullptr;
}

// Calls `call` on every active component of `object` implementing I. Each
// component is looked up again through its handle, since a handler may
// destroy the others.
template <class I, class F>
void Execute(GameObject* object, F&& call) {
  if (!object) return;
  std::vector<ObjectRef<I>> handlers;
  for (I* handler : object->GetComponents<I>()) handlers.emplace_back(handler);
  for (const auto& ref : handlers) {
    I* handler = ref.Get();
    if (!handler) continue;
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || !component->IsActiveAndEnabled()) continue;
    try {
      call(*handler);
    } catch (...) {
      LogConsole::Instance().ReportUnhandled(std::current_exception());
    }
  }
}

}  // namespace

EventSystem::~EventSystem() { std::erase(Alive(), this); }

EventSystem* EventSystem::Current() {
  const auto& alive = Alive();
  return alive.empty() ? nullptr : alive.front();
}

void EventSystem::Awake() {
  Alive().push_back(this);
  loop_ = &SceneManager::Require().Loop();
  registration_ = loop_->Add(FramePhase::Input, [this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
  std::erase_if(queue_, [](const InputEvent& e) { return e.kind != InputKind::BackKey; });
  ResetPointer();
}

void EventSystem::OnDestroy() {
  registration_.Reset();
  queue_.clear();
  ResetPointer();
  std::erase(Alive(), this);
}

void EventSystem::ResetPointer() {
  pressed_ = false;
  pressObject_ = nullptr;
  clickObject_ = nullptr;
  dragObject_ = nullptr;
  dragging_ = false;
  hovered_.clear();
}

PointerEventData EventSystem::PressData(const glm::vec2& position) const {
  PointerEventData data;
  data.position = position;
  data.pressPosition = pressPosition_;
  data.pointerPress = pressObject_;
  data.pointerDrag = dragObject_;
  data.dragging = dragging_;
  return data;
}

void EventSystem::Enqueue(InputKind kind, const glm::vec2& position) {
  if (kind != InputKind::BackKey && !IsActiveAndEnabled()) return;
  queue_.push_back({kind, position});
}

void EventSystem::InjectPointerDown(float x, float y) { Enqueue(InputKind::Down, {x, y}); }
void EventSystem::InjectPointerUp(float x, float y) { Enqueue(InputKind::Up, {x, y}); }
void EventSystem::InjectPointerUp() {
  // NaN: the position is taken when the release is handled.
  const float here = std::numeric_limits<float>::quiet_NaN();
  Enqueue(InputKind::Up, {here, here});
}
void EventSystem::InjectPointerMove(float x, float y) { Enqueue(InputKind::Move, {x, y}); }
void EventSystem::InjectClick(float x, float y) {
  InjectPointerDown(x, y);
  InjectPointerUp(x, y);
}
void EventSystem::InjectBackKey() { Enqueue(InputKind::BackKey, {}); }

bool EventSystem::WasBackKeyPressedThisFrame() const {
  return loop_ && backKeyFrame_ == loop_->Time().frameCount;
}

void EventSystem::ProcessInput() {
  auto events = std::exchange(queue_, {});
  ObjectRef<EventSystem> self(this);
  for (const InputEvent& event : events) {
    if (!self) return;  // a handler destroyed the system
    if (event.kind == InputKind::BackKey) {
      backKeyFrame_ = loop_->Time().frameCount;
      try {
        backKey_.OnNext(BackKeyEvent{});
      } catch (...) {
        LogConsole::Instance().ReportUnhandled(std::current_exception());
      }
      continue;
    }
    if (!IsActiveAndEnabled()) continue;  // switched off by an earlier handler
    switch (event.kind) {
      case InputKind::Down:
        HandleDown(event.position);
        break;
      case InputKind::Up:
        HandleUp(std::isnan(event.position.x) ? pointer_ : event.position);
        break;
      case InputKind::Move:
        HandleMove(event.position);
        break;
      case InputKind::BackKey:
        break;
    }
  }
}

void EventSystem::HandleDown(const glm::vec2& position) {
  ObjectRef<EventSystem> self(this);
  pointer_ = position;
  pressPosition_ = position;
  GameObject* hit = Raycast(position);
  PointerEventData data;
  data.position = position;
  data.pressPosition = position;
  data.pointerCurrent = hit;
  ObjectRef<GameObject> hitRef(hit);
  UpdateHover(hit, data);
  if (!self) return;
  hit = hitRef.Get();
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  GameObject* click = FindHandler<IPointerClickHandler>(hit);
  pressed_ = true;
  pressObject_ = down ? down : click;
  clickObject_ = click;
  dragObject_ = FindHandler<IDragHandler>(hit);
  dragging_ = false;
  data.pointerPress = pressObject_;
  data.pointerDrag = dragObject_;
  if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::HandleUp(const glm::vec2& position) {
  pointer_ = position;
  if (!pressed_) return;  // a release without a press (or after a reset)
  ObjectRef<EventSystem> self(this);
  const ObjectRef<GameObject> pressed = pressObject_;
  const ObjectRef<GameObject> clickAtPress = clickObject_;
  PointerEventData data = PressData(position);
  const ObjectRef<GameObject> dragged = dragging_ ? dragObject_ : nullptr;
  pressed_ = false;
  pressObject_ = nullptr;
  clickObject_ = nullptr;
  dragObject_ = nullptr;
  dragging_ = false;

  GameObject* hit = Raycast(position);
  data.pointerCurrent = hit;
  // The click handler under the release is found before the up handlers run
  // (they may change what is there).
  const ObjectRef<GameObject> clickAtRelease = FindHandler<IPointerClickHandler>(hit);
  Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (!self) return;
  if (clickAtRelease && clickAtPress == clickAtRelease) {
    Execute<IPointerClickHandler>(clickAtRelease.Get(),
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (!self) return;
  if (dragged) {
    Execute<IEndDragHandler>(dragged.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    if (!self) return;
  }
  UpdateHover(nullptr, data);  // the touch ends
}

void EventSystem::HandleMove(const glm::vec2& position) {
  ObjectRef<EventSystem> self(this);
  pointer_ = position;
  PointerEventData data = PressData(position);
  GameObject* hit = Raycast(position);
  data.pointerCurrent = hit;
  UpdateHover(hit, data);
  if (!self || !pressed_ || !dragObject_) return;
  if (!dragging_) {
    const glm::vec2 moved = position - pressPosition_;
    if (moved.x * moved.x + moved.y * moved.y < kPixelDragThreshold * kPixelDragThreshold) return;
    dragging_ = true;
    data.dragging = true;
    Execute<IBeginDragHandler>(dragObject_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A begin handler may have ended the press (switched the system off).
    if (!self || !dragging_) return;
  }
  Execute<IDragHandler>(dragObject_.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::UpdateHover(GameObject* hit, const PointerEventData& data) {
  std::vector<ObjectRef<GameObject>> chain;
  for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
    chain.emplace_back(&t->GetGameObject());
  }
  const auto old = std::exchange(hovered_, chain);
  ObjectRef<EventSystem> self(this);
  for (const auto& ref : old) {
    if (std::find(chain.begin(), chain.end(), ref) != chain.end()) continue;
    Execute<IPointerExitHandler>(ref.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    if (!self) return;
  }
  for (const auto& ref : chain) {
    if (std::find(old.begin(), old.end(), ref) != old.end()) continue;
    Execute<IPointerEnterHandler>(ref.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    if (!self) return;
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& point) const {
  std::vector<RaycastResult> hits;
  RaycastWalk walk{point, &hits};
  const std::vector<Canvas*> canvases = Canvas::AwakeCanvases();  // handlers may add some
  for (Canvas* canvas : canvases) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    GameObject& root = canvas->GetGameObject();
    const Transform* parent = root.GetTransform().Parent();
    const bool blocks = parent ? CanvasGroup::EffectiveBlocksRaycasts(parent->GetGameObject()) : true;
    const glm::mat4 parentToWorld = parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0F);
    const auto* rootRect = dynamic_cast<const RectTransform*>(&root.GetTransform());
    walk.Visit(root, parentToWorld, rootRect ? rootRect->ParentRect() : Rect{}, canvas->SortingOrder(), blocks,
               false);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.drawOrder > b.drawOrder;
  });
  return hits;
}

GameObject* EventSystem::Raycast(const glm::vec2& point) const {
  const auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().object;
}

GameObject* EventSystem::ClickTargetAt(const glm::vec2& point) const {
  return FindHandler<IPointerClickHandler>(Raycast(point));
}

}  // namespace platform

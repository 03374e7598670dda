#include "platform/ui/event_system.h"

#include <algorithm>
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
};

const UiKinds& KindsOf(Component& component) {
  static std::unordered_map<const std::type_info*, UiKinds> cache;
  const std::type_info* type = &typeid(component);
  auto it = cache.find(type);
  if (it == cache.end()) {
    UiKinds kinds{dynamic_cast<Graphic*>(&component) != nullptr,
                  dynamic_cast<CanvasGroup*>(&component) != nullptr,
                  dynamic_cast<Canvas*>(&component) != nullptr};
    it = cache.emplace(type, kinds).first;
  }
  return it->second;
}

struct RaycastWalk {
  glm::vec2 point;
  std::vector<RaycastResult>* out;
  int draw = 0;

  void Visit(GameObject& object, const glm::mat4& parentToWorld, int sortingOrder, bool blocks) {
    if (!object.ActiveSelf()) return;
    const Transform& t = object.GetTransform();
    const glm::mat4 toWorld = parentToWorld * glm::translate(glm::mat4(1.0F), t.LocalPosition()) *
                              glm::mat4_cast(t.LocalRotation()) *
                              glm::scale(glm::mat4(1.0F), t.LocalScale());
    const std::vector<Component*> components = object.AllComponents();
    bool hasGraphic = false;
    for (Component* component : components) {
      const UiKinds& kinds = KindsOf(*component);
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
      hasGraphic = hasGraphic || kinds.graphic;
    }
    const int order = draw++;
    const auto* rect = hasGraphic && blocks ? dynamic_cast<const RectTransform*>(&t) : nullptr;
    if (rect) {
      bool inside = false;
      bool tested = false;
      for (Component* component : components) {
        if (!KindsOf(*component).graphic) continue;
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (!tested) {
          inside = rect->ContainsWorldPoint(point, toWorld);
          tested = true;
        }
        if (!inside || !graphic->IsRaycastLocationValid(point)) continue;
        out->push_back({graphic, &object, sortingOrder, order});
      }
    }
    for (Transform* child : t.Children()) {
      Visit(child->GetGameObject(), toWorld, sortingOrder, blocks);
    }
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
    walk.Visit(root, parentToWorld, canvas->SortingOrder(), blocks);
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

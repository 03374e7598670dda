#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <exception>
#include <utility>

#include "platform/core/log_console.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

std::vector<EventSystem*>& Alive() {
  static std::vector<EventSystem*> alive;
  return alive;
}

// The blocksRaycasts state that a group on `object` leaves for its subtree.
bool ApplyGroups(const GameObject& object, bool blocks) {
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
  }
  return blocks;
}

struct RaycastWalk {
  glm::vec2 point;
  std::vector<RaycastResult>* out;
  int draw = 0;

  void Visit(GameObject& object, int sortingOrder, bool blocks) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->OverrideSorting()) {
      sortingOrder = canvas->SortingOrder();
    }
    blocks = ApplyGroups(object, blocks);
    const int order = draw++;
    if (blocks) {
      for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (!graphic->IsRaycastLocationValid(point)) continue;
        out->push_back({graphic, &object, sortingOrder, order});
      }
    }
    for (Transform* child : object.GetTransform().Children()) {
      Visit(child->GetGameObject(), sortingOrder, blocks);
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
  hovered_.clear();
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
      case InputKind::Move: {
        pointer_ = event.position;
        PointerEventData data;
        data.position = pointer_;
        data.pressPosition = pressPosition_;
        data.pointerPress = pressObject_;
        GameObject* hit = Raycast(pointer_);
        data.pointerCurrent = hit;
        UpdateHover(hit, data);
        break;
      }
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
  data.pointerPress = pressObject_;
  if (down) Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::HandleUp(const glm::vec2& position) {
  pointer_ = position;
  if (!pressed_) return;  // a release without a press (or after a reset)
  ObjectRef<EventSystem> self(this);
  const ObjectRef<GameObject> pressed = pressObject_;
  const ObjectRef<GameObject> clickAtPress = clickObject_;
  pressed_ = false;
  pressObject_ = nullptr;
  clickObject_ = nullptr;

  PointerEventData data;
  data.position = position;
  data.pressPosition = pressPosition_;
  data.pointerPress = pressed;
  data.pointerCurrent = Raycast(position);
  Execute<IPointerUpHandler>(pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (!self) return;

  // The release is judged where it lands after the up handlers ran.
  GameObject* clickAtRelease = FindHandler<IPointerClickHandler>(Raycast(position));
  if (clickAtRelease && clickAtPress.Get() == clickAtRelease) {
    Execute<IPointerClickHandler>(clickAtRelease, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (!self) return;
  UpdateHover(nullptr, data);  // the touch ends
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
  SceneManager* manager = SceneManager::Current();
  if (!manager) return hits;
  RaycastWalk walk{point, &hits};
  for (Canvas* canvas : manager->FindObjectsOfType<Canvas>()) {
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    GameObject& root = canvas->GetGameObject();
    const Transform* parent = root.GetTransform().Parent();
    const bool blocks = parent ? CanvasGroup::EffectiveBlocksRaycasts(parent->GetGameObject()) : true;
    walk.Visit(root, canvas->SortingOrder(), blocks);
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

}  // namespace platform

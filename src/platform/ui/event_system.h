#pragma once
// The UI event system: routes pointer presses, releases and moves to the UI
// under the pointer, and reports the back key (Escape / Android back).
//
// Input is queued by the app or a test (Inject*) and handled in the frame
// loop's Input phase, in the order it was injected; input injected while it
// is handled waits for the next frame. One pointer (a single touch).
//
// Routing: the hit is the topmost graphic under the point that is active and
// enabled, a raycast target, under a canvas, and not below a canvas group
// that turns off blocksRaycasts. Topmost = the highest effective canvas sort
// order, then the one drawn last (later root canvas, later in depth-first
// hierarchy order). From the hit object upwards, the first object with an
// active handler of the kind gets the event (pointer_handlers.h).
//   down    -> IPointerDownHandler; the press goes to that object, or to the
//              click handler when nothing handles down;
//   up      -> IPointerUpHandler on the pressed object, wherever released;
//   click   -> IPointerClickHandler, when the click handler under the release
//              is the one that was under the press;
//   enter/exit -> as the pointer's chain of objects changes (a press enters,
//              a release leaves: the pointer is a touch);
//   drag    -> IBeginDragHandler, IDragHandler and IEndDragHandler on the
//              press's drag object (pointer_handlers.h), once the pressed
//              pointer has moved kPixelDragThreshold pixels; a press that
//              never moves that far is no drag.
// A handler's exception goes to the log's unhandled channel; routing goes on.
//
// Switched off (SetEnabled(false) or an inactive object), the system drops
// queued and newly injected pointer input and forgets a press in progress
// without telling its handlers. The back key is not UI input: it is reported
// while the system lives, switched off or not.
//
// Current(): the first event system alive (woken and not destroyed), whether
// switched on or not, so code that switched it off finds it again.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/loop/frame_loop.h"
#include "platform/reactive/observable.h"
#include "platform/reactive/subject.h"
#include "platform/scene/game_object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class Graphic;

// Delivered when the back key goes down.
struct BackKeyEvent {};

struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* object = nullptr;  // the graphic's object
  int sortingOrder = 0;
  int drawOrder = 0;  // larger is drawn later (in front)
};

class EventSystem : public Cloneable<EventSystem> {
 public:
  EventSystem() = default;
  // A copy takes no input, press or subscribers.
  EventSystem(const EventSystem& other) : Cloneable(other) {}
  ~EventSystem() override;

  static EventSystem* Current();

  // How far (screen pixels) a pressed pointer moves before it drags.
  static constexpr float kPixelDragThreshold = 10.0F;

  // [SECTION] Input (screen pixels, origin lower left)
  void InjectPointerDown(float x, float y);
  void InjectPointerUp(float x, float y);
  // Releases where the pointer last was.
  void InjectPointerUp();
  void InjectPointerMove(float x, float y);
  // A press and a release at the same point, handled in the same frame.
  void InjectClick(float x, float y);
  void InjectBackKey();

  // [SECTION] Back key
  Observable<BackKeyEvent> BackKeyPressed() const { return backKey_.AsObservable(); }
  // True during the frame in which the back key was handled (from its Input
  // phase on), for code that polls in Update.
  bool WasBackKeyPressedThisFrame() const;

  // [SECTION] Queries
  // Every hit under the point, topmost first.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& point) const;
  // The topmost hit's object, or null.
  GameObject* Raycast(const glm::vec2& point) const;
  // The object a click at the point would reach: the first one with a click
  // handler from the topmost hit upwards, or null.
  GameObject* ClickTargetAt(const glm::vec2& point) const;
  bool IsPointerPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }
  // Where the pointer was last reported (screen pixels).
  const glm::vec2& PointerPosition() const { return pointer_; }
  // Input waiting for the next Input phase.
  int PendingInputCount() const { return static_cast<int>(queue_.size()); }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class InputKind : std::uint8_t { Down, Up, Move, BackKey };
  struct InputEvent {
    InputKind kind;
    glm::vec2 position;
  };

  void Enqueue(InputKind kind, const glm::vec2& position);
  void ProcessInput();
  void HandleDown(const glm::vec2& position);
  void HandleUp(const glm::vec2& position);
  void HandleMove(const glm::vec2& position);
  PointerEventData PressData(const glm::vec2& position) const;
  void UpdateHover(GameObject* hit, const PointerEventData& data);
  void ResetPointer();

  FrameLoop* loop_ = nullptr;
  FrameRegistration registration_;
  std::vector<InputEvent> queue_;
  Subject<BackKeyEvent> backKey_;
  std::int64_t backKeyFrame_ = -1;

  bool pressed_ = false;
  glm::vec2 pointer_{0.0F, 0.0F};
  glm::vec2 pressPosition_{0.0F, 0.0F};
  ObjectRef<GameObject> pressObject_;
  ObjectRef<GameObject> clickObject_;
  ObjectRef<GameObject> dragObject_;
  bool dragging_ = false;
  std::vector<ObjectRef<GameObject>> hovered_;  // from the hit upwards
};

}  // namespace platform

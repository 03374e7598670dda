#pragma once
// Pointer callbacks a component receives from the event system by
// implementing these interfaces (next to its Component base). The event
// system calls the handlers of the first object, from the hit graphic
// upwards, that has an active and enabled component implementing the
// interface; every such component of that object is called.

#include <glm/vec2.hpp>

#include "platform/scene/object.h"

namespace platform {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.0F, 0.0F};       // where the pointer is now (screen pixels)
  glm::vec2 pressPosition{0.0F, 0.0F};  // where it went down
  // The object that received the press (down handler, else click handler),
  // null when the press hit nothing that handles it.
  ObjectRef<GameObject> pointerPress;
  // The graphic's object under the pointer when the event was made.
  ObjectRef<GameObject> pointerCurrent;
  // The object that receives this press's drag events, null when none does.
  ObjectRef<GameObject> pointerDrag;
  // True from the drag's beginning until its end.
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent when press and release land on the same click handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// Sent to each object of the chain from the hit graphic upwards that the
// pointer enters or leaves.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

// Drags. The press picks the drag's object: the first object from the hit
// graphic upwards with an IDragHandler. Once the pressed pointer has moved
// EventSystem::kPixelDragThreshold pixels from where it went down, that
// object gets OnBeginDrag, then OnDrag for that move and each later one,
// and OnEndDrag when the pointer is released (after its up and click).
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform

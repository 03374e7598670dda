#pragma once
// A component that runs callbacks for the pointer events that reach its
// object, entry by entry: each entry names one kind of event and the
// callback it runs with the event's data, and entries run in list order.
// The event system delivers presses, releases, clicks, enters, exits and
// drags (begin, drag, end); other kinds are delivered through Execute by
// whatever routes them.

#include <functional>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag,
  Drop,
  Scroll,
  UpdateSelected,
  Select,
  Deselect,
  Move,
  InitializePotentialDrag,
  BeginDrag,
  EndDrag,
  Submit,
  Cancel,
};

class EventTrigger : public Cloneable<EventTrigger>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::function<void(const PointerEventData&)> callback;
  };

  EventTrigger() = default;
  // A copy starts without entries: callbacks belong to the code that added
  // them.
  EventTrigger(const EventTrigger& other) : Cloneable(other) {}

  std::vector<Entry>& Triggers() { return triggers_; }
  const std::vector<Entry>& Triggers() const { return triggers_; }

  // Runs the callbacks of every entry of `type`, in list order.
  void Execute(EventTriggerType type, const PointerEventData& eventData);

  void OnPointerDown(const PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
  void OnPointerUp(const PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
  void OnPointerClick(const PointerEventData& eventData) override {
    Execute(EventTriggerType::PointerClick, eventData);
  }
  void OnPointerEnter(const PointerEventData& eventData) override {
    Execute(EventTriggerType::PointerEnter, eventData);
  }
  void OnPointerExit(const PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
  void OnBeginDrag(const PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
  void OnDrag(const PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
  void OnEndDrag(const PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

 private:
  std::vector<Entry> triggers_;
};

}  // namespace platform

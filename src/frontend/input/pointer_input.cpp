/*
 * Keeps the state of one pointer and fans its changes out to a list of sinks. PointerInput drops
 * repeats and turns them into a consistent press, move, release sequence; the two built-in sinks
 * translate that into UI events and polled touch and mouse input.
 */
#include "frontend/input/pointer_input.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace frontend {

void EventSystemPointerSink::PointerDown(const glm::vec2& point) {
  if (platform::EventSystem* events = platform::EventSystem::Current()) events->InjectPointerDown(point.x, point.y);
}

void EventSystemPointerSink::PointerMove(const glm::vec2& point) {
  if (platform::EventSystem* events = platform::EventSystem::Current()) events->InjectPointerMove(point.x, point.y);
}

void EventSystemPointerSink::PointerUp(const glm::vec2& point) {
  if (platform::EventSystem* events = platform::EventSystem::Current()) events->InjectPointerUp(point.x, point.y);
}

void TouchInputPointerSink::PointerDown(const glm::vec2& point) {
  platform::Input::InjectTouchBegan(0, point);
  platform::Input::InjectMouseDown(0, point);
}

void TouchInputPointerSink::PointerMove(const glm::vec2& point) {
  platform::Input::InjectTouchMoved(0, point);
  platform::Input::InjectMouseMove(point);
}

void TouchInputPointerSink::PointerUp(const glm::vec2& point) {
  platform::Input::InjectTouchEnded(0, point);
  platform::Input::InjectMouseUp(0, point);
}

PointerInput::PointerInput() {
  sinks_.push_back(std::make_shared<EventSystemPointerSink>());
  sinks_.push_back(std::make_shared<TouchInputPointerSink>());
}

void PointerInput::AddSink(std::shared_ptr<IPointerSink> sink) {
  // Null sinks are refused here, since the loops below call each entry unchecked.
  if (sink) sinks_.push_back(std::move(sink));
}

void PointerInput::RemoveSink(const std::shared_ptr<IPointerSink>& sink) { std::erase(sinks_, sink); }

void PointerInput::Down(const glm::vec2& point) {
  if (down_) {
    // A press while already down counts as a move, so sinks never see two presses without a
    // release between them.
    Move(point);
    return;
  }
  down_ = true;
  position_ = point;
  // Iterates over a copy, so a sink may add or remove sinks during the call; the copied shared
  // pointers also keep each sink alive until the loop ends.
  for (const auto& sink : std::vector(sinks_)) sink->PointerDown(point);
}

void PointerInput::Move(const glm::vec2& point) {
  if (point == position_) return;
  position_ = point;
  for (const auto& sink : std::vector(sinks_)) sink->PointerMove(point);
}

void PointerInput::Up(const glm::vec2& point) {
  if (!down_) return;
  // Sinks get the last move while the pointer still counts as down, then the release at the same
  // point.
  Move(point);
  down_ = false;
  for (const auto& sink : std::vector(sinks_)) sink->PointerUp(point);
}

}  // namespace frontend

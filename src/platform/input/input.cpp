/*
 * Keeps one process-wide input state that moves forward only when someone looks at it. The Inject
 * calls queue events stamped with the next frame, and each query goes through Latched, which first
 * replays the events that have come due. Answers therefore stay the same within a frame, whatever
 * is injected meanwhile. Touch indexes hold for that frame only, since ended touches are removed
 * when the next one is latched.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/loop/frame_loop.h"

namespace platform {

namespace {

constexpr int kButtons = 3;

enum class EventKind : std::uint8_t { TouchBegan, TouchMoved, TouchEnded, TouchCanceled, MouseDown, MouseUp, MouseMove };

struct InputEvent {
  EventKind kind;
  int id;  // finger or button
  glm::vec2 position;
  std::int64_t visibleFrame;  // the first frame that sees it
};

// `pending` is in order of visibleFrame, which Latched relies on when it stops at the first event
// not yet due. The latchedFrame of -1 makes frame 0 count as not yet seen.
struct InputState {
  const FrameLoop* loop = nullptr;
  std::int64_t latchedFrame = -1;
  std::vector<Touch> touches;
  std::array<bool, kButtons> held{};
  std::array<bool, kButtons> down{};
  std::array<bool, kButtons> up{};
  glm::vec2 mouse{0.0F, 0.0F};
  std::vector<InputEvent> pending;
};

InputState& InputStateSlot() {
  static InputState state;
  return state;
}

// Without a loop the frame stays 0, so injected input waits for frame 1 and does not show; a loop
// that appears later starts from an empty state.
std::int64_t FrameNow() {
  const FrameLoop* loop = FrameLoop::Current();
  return loop ? loop->Time().frameCount : 0;
}

// A frame passes: ended touches go, the others stand still, and the
// this-frame flags of the buttons are cleared.
void PassFrame(InputState& s) {
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0.0F, 0.0F};
  }
  s.down.fill(false);
  s.up.fill(false);
}

// Finds only a touch still in progress. A finger that lifts and lands again within one frame thus
// gets a second entry with the same id, and later moves go to the new one.
Touch* FindTouch(InputState& s, int fingerId) {
  for (Touch& touch : s.touches) {
    if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
      return &touch;
    }
  }
  return nullptr;
}

void Apply(InputState& s, const InputEvent& e) {
  const bool validButton = e.id >= 0 && e.id < kButtons;
  switch (e.kind) {
    case EventKind::TouchBegan:
      // A repeated begin for a finger already down restarts its touch in place, keeping its index,
      // instead of adding a duplicate.
      if (Touch* existing = FindTouch(s, e.id)) {
        existing->position = e.position;
        existing->deltaPosition = {0.0F, 0.0F};
        existing->phase = TouchPhase::Began;
      } else {
        s.touches.push_back(Touch{e.id, e.position, {0.0F, 0.0F}, TouchPhase::Began});
      }
      break;
    case EventKind::TouchMoved:
      if (Touch* touch = FindTouch(s, e.id)) {
        // The delta is taken before the position is overwritten, and several moves in one frame
        // add up: x from 10 to 14 to 20 gives 4 + 6 = 10. A touch that began this frame keeps its
        // zero delta and its Began phase, so the start is not hidden.
        if (touch->phase != TouchPhase::Began) touch->deltaPosition += e.position - touch->position;
        touch->position = e.position;
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      }
      break;
    case EventKind::TouchEnded:
    case EventKind::TouchCanceled:
      if (Touch* touch = FindTouch(s, e.id)) {
        if (touch->phase != TouchPhase::Began) touch->deltaPosition += e.position - touch->position;
        touch->position = e.position;
        // Replaces even Began, so a touch that starts and ends in one frame is seen only as ended
        // or canceled.
        touch->phase = e.kind == EventKind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
    case EventKind::MouseDown:
      s.mouse = e.position;
      if (validButton) {
        s.held[static_cast<std::size_t>(e.id)] = true;
        s.down[static_cast<std::size_t>(e.id)] = true;
      }
      break;
    case EventKind::MouseUp:
      s.mouse = e.position;
      if (validButton) {
        // `down` is left alone: a press and release in one frame reads as down and up both true,
        // with held false.
        s.held[static_cast<std::size_t>(e.id)] = false;
        s.up[static_cast<std::size_t>(e.id)] = true;
      }
      break;
    case EventKind::MouseMove:
      s.mouse = e.position;
      break;
  }
}

// Brings the state to the current frame: every frame that passed since the
// last look applies its own input, in order.
InputState& Latched() {
  InputState& s = InputStateSlot();
  const FrameLoop* loop = FrameLoop::Current();
  if (loop != s.loop) {  // a new loop starts with no input
    s = InputState{};
    s.loop = loop;
  }
  const std::int64_t now = FrameNow();
  if (now == s.latchedFrame) return s;
  std::size_t next = 0;
  bool atNow = false;
  // Each frame that has events gets one PassFrame and then all its events. With events for frames
  // 5 and 7 and a look at frame 7, the flags of 5 are cleared before those of 7 are set. Empty
  // frames between need no step, as a second PassFrame in a row changes nothing.
  while (next < s.pending.size() && s.pending[next].visibleFrame <= now) {
    const std::int64_t frame = s.pending[next].visibleFrame;
    PassFrame(s);
    while (next < s.pending.size() && s.pending[next].visibleFrame == frame) Apply(s, s.pending[next++]);
    atNow = frame == now;
  }
  // The last events belong to an earlier frame, or there were none, so their phases and flags must
  // not show as news now.
  if (!atNow) PassFrame(s);
  s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<std::ptrdiff_t>(next));
  s.latchedFrame = now;
  return s;
}

void QueueEvent(EventKind kind, int id, glm::vec2 position) {
  // Latching first matters when the loop has changed: the reset then happens before the event is
  // stored, not at the next look, which would drop it.
  InputState& s = Latched();
  s.pending.push_back(InputEvent{kind, id, position, FrameNow() + 1});
}

// A button number outside 0 to 2 reads as not pressed rather than failing.
bool ButtonFlag(const std::array<bool, kButtons>& flags, int button) {
  return button >= 0 && button < kButtons && flags[static_cast<std::size_t>(button)];
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(Latched().touches.size()); }

Touch Input::GetTouch(int index) {
  const InputState& s = Latched();
  if (index < 0 || index >= static_cast<int>(s.touches.size())) {
    throw std::out_of_range("touch index " + std::to_string(index) + " out of " + std::to_string(s.touches.size()));
  }
  return s.touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) { return ButtonFlag(Latched().held, button); }
bool Input::GetMouseButtonDown(int button) { return ButtonFlag(Latched().down, button); }
bool Input::GetMouseButtonUp(int button) { return ButtonFlag(Latched().up, button); }
glm::vec2 Input::MousePosition() { return Latched().mouse; }

void Input::InjectTouchBegan(int fingerId, glm::vec2 position) { QueueEvent(EventKind::TouchBegan, fingerId, position); }
void Input::InjectTouchMoved(int fingerId, glm::vec2 position) { QueueEvent(EventKind::TouchMoved, fingerId, position); }
void Input::InjectTouchEnded(int fingerId, glm::vec2 position) { QueueEvent(EventKind::TouchEnded, fingerId, position); }
void Input::InjectTouchCanceled(int fingerId, glm::vec2 position) {
  QueueEvent(EventKind::TouchCanceled, fingerId, position);
}
void Input::InjectMouseDown(int button, glm::vec2 position) { QueueEvent(EventKind::MouseDown, button, position); }
void Input::InjectMouseUp(int button, glm::vec2 position) { QueueEvent(EventKind::MouseUp, button, position); }
void Input::InjectMouseMove(glm::vec2 position) { QueueEvent(EventKind::MouseMove, -1, position); }

void Input::ResetForTests() { InputStateSlot() = InputState{}; }

}  // namespace platform

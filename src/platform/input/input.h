#pragma once
// Polled touch and mouse input, as the current frame sees it: the touches
// with their phases, the mouse buttons held, pressed or released this frame,
// and the pointer position. The front end (or a test) injects input between
// or during frames; what is injected shows from the next frame of the current
// frame loop on, so a press and a release injected for two frames are seen
// in two frames. Screen pixels, origin lower left. Main thread only.
//
// Phases: a touch is Began in the frame it starts, Moved in a frame it
// moved, Stationary in a frame with nothing new, Ended (or Canceled) in the
// frame it ends; it is gone the frame after. Its delta is how far it moved
// since the frame before (zero in the frame it began).

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0F, 0.0F};
  glm::vec2 deltaPosition{0.0F, 0.0F};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // [SECTION] State of the current frame
  static int TouchCount();
  // The touch at `index` in the order the touches began; std::out_of_range
  // for an index not below TouchCount.
  static Touch GetTouch(int index);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 MousePosition();

  // [SECTION] Feed; buttons are 0 (left), 1 (right) and 2 (middle)
  static void InjectTouchBegan(int fingerId, glm::vec2 position);
  static void InjectTouchMoved(int fingerId, glm::vec2 position);
  static void InjectTouchEnded(int fingerId, glm::vec2 position);
  static void InjectTouchCanceled(int fingerId, glm::vec2 position);
  static void InjectMouseDown(int button, glm::vec2 position);
  static void InjectMouseUp(int button, glm::vec2 position);
  static void InjectMouseMove(glm::vec2 position);

  // No touches, no buttons, nothing pending.
  static void ResetForTests();
};

}  // namespace platform

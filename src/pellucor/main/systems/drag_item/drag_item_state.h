#pragma once
// Where a draggable item is in its drag: at rest, carried by the finger, or
// on its way back to where it was picked up.

#include <cstdint>

namespace pellucor {

enum class DragItemState : std::int32_t { Idle = 0, Drag = 1, TurnBack = 2 };

}  // namespace pellucor

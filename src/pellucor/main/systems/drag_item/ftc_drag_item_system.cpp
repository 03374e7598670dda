/*
 * Ends a carry while the finger is still down: once OnExitTouch has cleared the item, further
 * moves of that touch do nothing.
 */
#include "pellucor/main/systems/drag_item/ftc_drag_item_system.h"

#include <utility>

namespace pellucor {

FtcDragItemSystem::FtcDragItemSystem(std::shared_ptr<platform::SignalBus> signalBus)
    : DragItemSystem(std::move(signalBus)) {
  blockDragItem_ = SignalBus().Subscribe<BlockDragItemSignal>([this](const BlockDragItemSignal&) { OnBlockDragItem(); });
}

void FtcDragItemSystem::OnBlockDragItem() { OnExitTouch(ExitTouchSignal{}); }

}  // namespace pellucor

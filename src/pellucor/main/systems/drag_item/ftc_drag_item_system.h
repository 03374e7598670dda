#pragma once
// The feed-the-cat drag system: a DragItemSystem that also lets the carried
// food go when the cat starts eating from a full bowl (BlockDragItemSignal),
// as if the finger had lifted. Its activity follows the feed-the-cat feed
// state.

#include <memory>

#include "pellucor/main/systems/drag_item/drag_item_system.h"
#include "platform/di/inject.h"

namespace pellucor {

class FtcDragItemSystem : public DragItemSystem {
 public:
  using Inject = platform::Inject<platform::SignalBus>;

  explicit FtcDragItemSystem(std::shared_ptr<platform::SignalBus> signalBus);

  void OnBlockDragItem();

 private:
  platform::SignalSubscription blockDragItem_;
};

}  // namespace pellucor

#pragma once
// What the game lends the coloring scene once its containers exist: the way
// back to the main scene goes through the game's scene switch (behind its
// title transition).

#include "platform/di/fwd.h"

namespace app {

void BindColoringBridge(platform::DiContainer& projectContainer);

}  // namespace app

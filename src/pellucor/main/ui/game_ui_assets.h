#pragma once
// Stand-in templates of the game's own UI objects that the shell opens: the
// app-wide overlay canvas, the two transition curtains, the notice,
// item-unlocked and connection-error popups, and the hub, skin-shop and
// decoration screens the level loop opens. Each is the object tree and
// components its code expects, without art.

#include <string_view>

#include "platform/assets/asset_system.h"

namespace pellucor {

// The key of the app-wide overlay canvas's template.
inline constexpr std::string_view kRootOverlayUIEffectKey = "RootUIOverlayEffect";
// How long the curtains' intro and outro play.
inline constexpr double kTransitionAnimationSeconds = 0.3;

void RegisterGameUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor

#pragma once
// Stand-in templates of the feed-the-cat mode's screens and popups (the
// feed screen with its bars and food panel, the food shop and inventory,
// the three question popups, their two result popups and the rating
// popup), the pooled food models the bowl shows ("model_" plus each food's
// id, and "model_food_pack") and the confetti of a full bowl's meal. Keys already known to the asset
// system are left as they are.

namespace platform {
class AssetSystem;
}

namespace pellucor {

void RegisterFtcUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor

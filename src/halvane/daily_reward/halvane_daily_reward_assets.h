#pragma once
// The stand-in view templates of the daily-reward popup: the popup
// "HalvaneDailyRewardPopupView" with its day-pack cell and reward-item row.

namespace platform {
class AssetSystem;
}

namespace halvane {

// Registers the popup's template, unless its key is known already.
void RegisterDailyRewardUIAssets(platform::AssetSystem& assets);

}  // namespace halvane

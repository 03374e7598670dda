#pragma once
// The stand-in view template of the leaderboard popup,
// "HalvaneLeaderboardPopupView": the list of rows with its row template,
// the "better than" line, the parent of the floating row, a flag catalogue
// and the close button.

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace halvane {

platform::GameObject& BuildLeaderboardPopup();

// Registers the popup's template, unless its key is known already.
void RegisterLeaderboardUIAssets(platform::AssetSystem& assets);

}  // namespace halvane

#pragma once
// The stand-in view template of the race popup,
// "HalvaneRacingEventScreenView": the overall progress bar, the score and
// count-down labels, the close button and five participant rows.

namespace platform {
class AssetSystem;
class GameObject;
}  // namespace platform

namespace halvane {

platform::GameObject& BuildRacingEventScreen();

// Registers the popup's template, unless its key is known already.
void RegisterRacingEventUIAssets(platform::AssetSystem& assets);

}  // namespace halvane

#pragma once
// Stand-in templates and pictures of the game's shared widgets: the settings
// and new-mode popups, the tutorial hand, the speech bubble and its
// question mark, the life-stat fly icons, the feature pictures of the
// "FeatureUnlockData" table and the cat portraits of the skins of
// "HalvaneItem". Keys already known to the asset system are left as they are.

namespace platform {
class AssetSystem;
}

namespace pellucor {

void RegisterSharedUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor

#pragma once
// The view templates of the template's game-flow screens, item collection
// screen and popups, registered under their view keys (a key already known
// is left as it is).

namespace platform {
class AssetSystem;
}

namespace halvane {

void RegisterTemplateScreenAssets(platform::AssetSystem& assets);

}  // namespace halvane

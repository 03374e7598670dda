#pragma once
// Stand-in templates of the story's screens and popups: the hub, the
// cut-scene play, choice, replay and ending screens, the connection popup,
// the adoption's screens and popups and the piggy-bank popup. Laid out by
// anchors so a front end can draw them and a tester can tap them. Keys
// already known to the asset system are left as they are.

namespace platform {
class AssetSystem;
}

namespace pellucor {

void RegisterStoryUIAssets(platform::AssetSystem& assets);

}  // namespace pellucor

#pragma once
// Stand-in templates of the template's own popups (the settings popup and
// the connection-lost popup) and of the tutorial overlay. Keys already known
// are left as they are.

namespace platform {
class AssetSystem;
}

namespace halvane {

void RegisterTemplateUIAssets(platform::AssetSystem& assets);

}  // namespace halvane
